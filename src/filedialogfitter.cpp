#include "filedialogfitter.h"

#include "windowplace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace {

// Qt's own texts of its file dialog, from Qt's catalogue.
const char* const kQtFileDialog = "QFileDialog";

// The dialog's columns (QFileSystemModel's).
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The file model's sizes and dates written again in the program's locale;
// everything else, sorting included, is the file model's.
class LocalisedFileModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn)) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                if (!files->isDir(source)) {
                    const QFileInfo info = files->fileInfo(source);
                    return index.column() == kSizeColumn ? FileDialogFitter::size_text(info.size())
                                                         : FileDialogFitter::date_text(info.lastModified());
                }
                if (index.column() == kDateColumn) {
                    return FileDialogFitter::date_text(files->fileInfo(source).lastModified());
                }
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The widest of `samples` in the view's font, with the room a cell keeps
// around its text.
int text_width(const QAbstractItemView* view, const QStringList& samples)
{
    int widest = 0;
    for (const QString& sample : samples) {
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(sample));
    }
    return widest + 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
}

// The screen the dialog's owner stands on (its transient parent), where
// the user looks.
QScreen* owner_screen(const QFileDialog* dialog, QRect* owner)
{
    const QWindow* window = dialog->windowHandle();
    const QWindow* parent = window ? window->transientParent() : nullptr;
    if (!parent) {
        parent = QGuiApplication::focusWindow();
    }
    if (parent && parent != window) {
        *owner = parent->frameGeometry();
        return WindowPlace::owner_screen(parent);
    }
    return dialog->screen();
}

} // namespace

FileDialogFitter::FileDialogFitter(QObject* parent)
    : QObject(parent)
{
}

void FileDialogFitter::install()
{
    static FileDialogFitter* installed = nullptr;
    // File dialogs are widgets: there are none without a QApplication (a
    // core-only process, such as a fuzz target, has a QCoreApplication).
    QApplication* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !application) {
        return;
    }
    installed = new FileDialogFitter(application);
    application->installEventFilter(installed);
}

QString FileDialogFitter::size_text(qint64 bytes)
{
    // Qt's own size ("1,24 MiB"): its number, and its unit where Qt has it
    // in the language. Qt writes the binary units in English in most
    // languages; there the program's own catalogue has them ("1,24 МиБ").
    const QString text = QLocale().formattedDataSize(bytes);
    const int gap = text.lastIndexOf(QLatin1Char(' '));
    const QStringRef unit = text.midRef(gap + 1);
    const char* const english[] = { "KiB", "MiB", "GiB", "TiB" };
    const QString units[] = { tr("%1 KiB"), tr("%1 MiB"), tr("%1 GiB"), tr("%1 TiB") };
    for (int i = 0; gap > 0 && i < 4; ++i) {
        if (unit == QLatin1String(english[i])) {
            return units[i].arg(text.left(gap));
        }
    }
    return text;
}

QString FileDialogFitter::date_text(const QDateTime& time)
{
    // The locale's short form with the year in full: "17.12.26" reads as
    // well as a day of 2017 or 1926.
    static const QRegularExpression two_digit_year(QStringLiteral("(?<!y)yy(?!y)"));
    const QLocale locale;
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    format.replace(two_digit_year, QStringLiteral("yyyy"));
    return locale.toString(time, format);
}

bool FileDialogFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            fit(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FileDialogFitter::fit(QFileDialog* dialog)
{
    if (!dialog->proxyModel()) {
        dialog->setProxyModel(new LocalisedFileModel(dialog));
    }
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree || !tree->header()) {
        return;
    }
    QHeaderView* header = tree->header();
    const QAbstractItemModel* model = tree->model();
    const auto title = [model](int column) {
        return model ? model->headerData(column, Qt::Horizontal).toString() : QString();
    };
    // What the columns hold in this language: the program's own file names,
    // sizes up to the largest of a unit, types and dates as the file model
    // and this locale write them.
    const QDateTime late(QDate(2026, 12, 28), QTime(23, 58, 58));
    const int widths[] = {
        text_width(tree, { title(kNameColumn), QStringLiteral("Report_20261228_235858_999.pdf") })
            + tree->iconSize().width() + tree->indentation(),
        text_width(tree,
            { title(kSizeColumn), size_text(1023), size_text(1024 * 1024 - 1),
                size_text(1024LL * 1024 * 1024 - 1) }),
        text_width(tree,
            { title(kTypeColumn),
                QCoreApplication::translate(kQtFileDialog, "%1 File").arg(QStringLiteral("jpeg")),
                QCoreApplication::translate(kQtFileDialog, "Folder", "All other platforms"),
                QCoreApplication::translate(kQtFileDialog, "File") }),
        text_width(tree, { title(kDateColumn), date_text(late) }),
    };
    // A column the user widened stays as wide.
    int columns = 0;
    for (int column = 0; column < 4 && column < header->count(); ++column) {
        header->resizeSection(column, std::max(widths[column], header->sectionSize(column)));
        columns += header->sectionSize(column);
    }

    // The dialog as wide as its side bar, its columns and the frame around
    // them (what the dialog has beside the list's view, and the view's
    // scroll bar), inside the available area of its owner's screen.
    QRect owner;
    QScreen* screen = owner_screen(dialog, &owner);
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), dialog->size());
    // The side bar as wide as its places' names ("Computer" and the
    // folders), the list beside it keeping its width.
    int side_more = 0;
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* side = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (splitter && side && splitter->count() == 2) {
        const int wanted_side = side->sizeHintForColumn(0) + 2 * side->frameWidth() + 4;
        const QList<int> sizes = splitter->sizes();
        if (sizes.size() == 2 && sizes[0] < wanted_side) {
            side_more = wanted_side - sizes[0];
            splitter->setSizes({ wanted_side, sizes[1] });
        }
    }
    const int around = dialog->width() - tree->viewport()->width() + side_more;
    const int scroll_bar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins frame = dialog->windowHandle() ? dialog->windowHandle()->frameMargins() : QMargins();
    const QSize wanted(std::max(dialog->width(), around + columns + scroll_bar + 4), dialog->height());
    const QRect placed = WindowPlace::placed(owner, wanted, frame, area);
    dialog->resize(placed.size().shrunkBy(frame));
    dialog->move(placed.topLeft());
}
