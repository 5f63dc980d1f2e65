#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// The PDF inspection report of an opened radiometric picture: header, the
// detecting conditions, the display grab with an optional second picture and
// a table of the chosen shapes. The report folder lives here too.
class Report : public QObject
{
    Q_OBJECT

public:
    explicit Report(QObject* parent = nullptr);

    // Keeps the display grab for the next report; a value that is not a
    // picture leaves a null image (the report then has no pictures).
    void set_image(const QVariant& value);

    // The report folder as an absolute path.
    QString report_path() const;
    // An empty text or the current folder changes nothing.
    void set_report_path(const QString& folder);
    // The same without asking the folder's disk: the report's write makes
    // the folder.
    void take_folder(const QString& folder);
    // True when the folder exists or could be made with its parents.
    bool make_path(const QString& folder);
    // A folder kept from an earlier run becomes the report folder only when
    // it exists and a file can be written into it; otherwise the current
    // folder stays, with a warning naming the refused one. An empty text
    // changes nothing.
    bool use_kept_folder(const QString& folder);

    // Writes "Report_<time>.pdf" into the report folder and opens it with the
    // desktop's PDF viewer. True when the file was written completely, with
    // or without a viewer to show it.
    // The request's "unit" ("℃", "℉" or "K") is the unit of the shapes'
    // temperatures, shown in the table's header; the environment's
    // temperatures, kept in ℃, are shown in that unit too.
    bool generate_report_pdf(const QVariantMap& request);

    // The two halves of generate_report_pdf, for a caller that writes on a
    // thread of its own: write_report touches no member and no GUI object and
    // returns the absolute path of the complete file, or an empty text when
    // it wrote none (logged); report_written then takes the file as the last
    // report and opens it in the desktop's viewer.
    static QString write_report(const QVariantMap& request, const QImage& image, const QString& folder);
    void report_written(const QString& path);
    // The display grab the next report shows.
    const QImage& image() const { return image_; }

    // Called on the writing thread just before a report is painted; lets a
    // test hold the writing to see what the window does meanwhile.
    static void set_before_writing(std::function<void()> hook);

    // The absolute path of the file the last generate_report_pdf wrote;
    // empty when it wrote none.
    QString last_report() const { return last_report_; }

    // The environment record key of an item key: "P12" -> "point12",
    // "C3" -> "arc3".
    static QString environment_key(const QString& item_key);

private:
    QString folder_;
    QImage image_;
    QString last_report_;
};
