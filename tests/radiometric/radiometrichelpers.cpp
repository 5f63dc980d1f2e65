/*
 * Support code for the radiometric JPEG tests. It builds records with recognisable contents,
 * compares two records byte by byte and through their attached buffers, writes and reads files,
 * and runs external JPEG tools. fill_record and OwnedRecord pair up: the record is zeroed, then
 * filled with malloc'ed blocks, tables and a node list, and is passed to the coder's release call
 * when its owner goes. pack_bytes follows the coder's two-step sequence of asking for the size
 * first and then packing. exiftool_validate_problems reduces the tool's report to anything other
 * than its verdict and the one expected minor warning.
 */
#include "radiometrichelpers.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>
#include <cstring>

namespace radiometric_test {

OwnedRecord::OwnedRecord()
{
    // Starts with null pointers and zero counts, so the destructor sees a defined record even if
    // fill_record is never called.
    std::memset(&r, 0, sizeof(r));
}

OwnedRecord::~OwnedRecord()
{
    tjpeg_coder_unpack_release(&r);
}

namespace {

uint8_t* pattern_block(size_t n, uint32_t seed)
{
    // Zero bytes yields null, matching the zero length the caller stores next to it.
    if (n == 0) {
        return nullptr;
    }
    auto* p = static_cast<uint8_t*>(std::malloc(n));
    // The seed is scattered by a multiply, so nearby seeds such as 1 and 2 start different
    // streams.
    uint32_t x = seed * 2654435761u + 1u;
    for (size_t i = 0; i < n; ++i) {
        // One linear congruential step per byte. Only the top eight bits are kept, because the low
        // bits of such a generator repeat with short periods.
        x = x * 1664525u + 1013904223u;
        p[i] = static_cast<uint8_t>(x >> 24);
    }
    return p;
}

} // namespace

void fill_record(Tjpeg_AllData_t* r, size_t ir_bytes, size_t temp_bytes, size_t vl_bytes,
    uint32_t dist_entries, uint32_t nuc_entries, int nodes)
{
    // Every byte gets a value of its own first, then the pointer fields and
    // counts are set to match what is attached.
    auto* bytes = reinterpret_cast<uint8_t*>(r);
    // Byte i becomes (i * 7 + 3) mod 256. For example, byte 0 is 3 and byte 40 is 283 - 256 = 27,
    // so a shifted or dropped field shows up as a byte mismatch.
    for (size_t i = 0; i < sizeof(*r); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    r->ir.data_size = ir_bytes;
    r->temp.data_size = temp_bytes;
    r->vl.data_size = vl_bytes;
    r->ir_data = pattern_block(ir_bytes, 1);
    r->temp_data = pattern_block(temp_bytes, 2);
    r->vl_data = pattern_block(vl_bytes, 3);
    r->dist_table_length = dist_entries;
    r->nuc_t_table_length = nuc_entries;
    // Table entries are uint16_t, so the byte count is twice the entry count: 8 entries need 16
    // bytes.
    r->dist_table = reinterpret_cast<uint16_t*>(pattern_block(size_t(dist_entries) * 2, 4));
    r->nuc_t_table = reinterpret_cast<uint16_t*>(pattern_block(size_t(nuc_entries) * 2, 5));
    r->temp_measure_num = static_cast<uint16_t>(nodes);
    r->temp_measure_list = nullptr;
    TempMeasureNode* tail = nullptr;
    for (int i = 0; i < nodes; ++i) {
        // Each node gets seed 10 + i, so nodes differ from each other and from the blocks and
        // tables, which use seeds 1 to 5.
        auto* node = reinterpret_cast<TempMeasureNode*>(pattern_block(sizeof(TempMeasureNode), 10 + i));
        // Types cycle 1, 2, 3, 4, 1 and so on; node 5 gets 1 + 5 % 4 = 2.
        node->type = static_cast<uint8_t>(1 + i % 4);
        node->next = nullptr;
        // Appending at the tail keeps node i at position i, which record_difference relies on when
        // it walks both lists in step.
        if (tail == nullptr) {
            r->temp_measure_list = node;
        } else {
            tail->next = node;
        }
        tail = node;
    }
}

QString record_difference(const Tjpeg_AllData_t& a, const Tjpeg_AllData_t& b)
{
    // Each offset starts an 8-byte span that the byte scan skips, because two records with equal
    // contents hold different pointer values. The pointees are compared below instead.
    const size_t pointers[] = { 80, 88, 96, 336, 348, 398 };
    const auto* pa = reinterpret_cast<const uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const uint8_t*>(&b);
    for (size_t i = 0; i < sizeof(a); ++i) {
        bool in_pointer = false;
        for (size_t p : pointers) {
            in_pointer = in_pointer || (i >= p && i < p + 8);
        }
        if (!in_pointer && pa[i] != pb[i]) {
            return QStringLiteral("record byte %1 differs").arg(i);
        }
    }
    // A zero length counts as equal whatever the pointers are; otherwise both pointers must be
    // non-null and hold the same bytes.
    const auto same = [](const void* x, const void* y, size_t n) {
        if (n == 0) {
            return true;
        }
        return x != nullptr && y != nullptr && std::memcmp(x, y, n) == 0;
    };
    if (!same(a.ir_data, b.ir_data, a.ir.data_size)) {
        return QStringLiteral("IR block differs");
    }
    if (!same(a.temp_data, b.temp_data, a.temp.data_size)) {
        return QStringLiteral("temperature block differs");
    }
    if (!same(a.vl_data, b.vl_data, a.vl.data_size)) {
        return QStringLiteral("VL block differs");
    }
    if (!same(a.dist_table, b.dist_table, size_t(a.dist_table_length) * 2)) {
        return QStringLiteral("distance table differs");
    }
    if (!same(a.nuc_t_table, b.nuc_t_table, size_t(a.nuc_t_table_length) * 2)) {
        return QStringLiteral("NUC table differs");
    }
    const TempMeasureNode* na = a.temp_measure_list;
    const TempMeasureNode* nb = b.temp_measure_list;
    int index = 0;
    while (na != nullptr && nb != nullptr) {
        // Only the bytes before next are compared, so the link pointers themselves never cause a
        // mismatch.
        if (std::memcmp(na, nb, offsetof(TempMeasureNode, next)) != 0) {
            return QStringLiteral("node %1 differs").arg(index);
        }
        na = na->next;
        nb = nb->next;
        ++index;
    }
    // Reached when one list ran out before the other.
    if (na != nullptr || nb != nullptr) {
        return QStringLiteral("node lists differ in length");
    }
    return QString();
}

bool write_plain_jpeg(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Red rises from 0 to 255 across the width and green rises down the height. For
            // example, x = 63 of width 64 gives 63 * 255 / 63 = 255, and max(1, ...) keeps a
            // one-pixel side from dividing by zero.
            line[x] = qRgb(
                (x * 255) / std::max(1, width - 1), (y * 255) / std::max(1, height - 1), (x ^ y) & 0xFF);
        }
    }
    QPainter painter(&image);
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    painter.end();
    return image.save(path, "JPG", 100);
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return f.readAll();
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only when the whole array was written, not merely when the file opened.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

int run_tool(const QString& program, const QStringList& args, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    // The tool gets up to 10 s to start and 60 s to finish; one that is missing or hangs gives -1.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        return -1;
    }
    if (output != nullptr) {
        *output = p.readAllStandardOutput() + p.readAllStandardError();
    }
    // A crash gives -1 even if the exit code happens to be 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray djpeg(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("djpeg"), { QStringLiteral("-pnm"), path });
    // A failure to start or finish, or any non-zero exit, counts as no decoding.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000) || p.exitCode() != 0) {
        return QByteArray();
    }
    return p.readAllStandardOutput();
}

QString exiftool_validate_problems(const QString& path)
{
    QByteArray out;
    const int rc = run_tool(QStringLiteral("exiftool"),
        { QStringLiteral("-validate"), QStringLiteral("-warning"), QStringLiteral("-error"),
            QStringLiteral("-a"), QStringLiteral("-G1"), path },
        &out);
    if (rc != 0) {
        return QStringLiteral("exiftool exit %1: %2").arg(rc).arg(QString::fromUtf8(out));
    }
    static const QRegularExpression ours(
        QStringLiteral("^\\[ExifTool\\]\\s+Warning\\s+: \\[minor\\] Unknown APP[2-9] 'THERMIQA' segment$"));
    static const QRegularExpression verdict(
        QStringLiteral("^\\[ExifTool\\]\\s+Validate\\s+: (OK|\\d+ Warnings? \\(all minor\\))$"));
    bool judged = false;
    // Each non-empty line is one of three kinds. The verdict marks the file as judged, the
    // expected minor warning about the private segment is skipped, and anything else is returned
    // at once as the problem.
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString l = line.trimmed();
        if (verdict.match(l).hasMatch()) {
            judged = true;
        } else if (!ours.match(l).hasMatch()) {
            return QStringLiteral("exiftool: %1").arg(l);
        }
    }
    // Without a verdict line the whole output is returned, so a run that printed nothing useful
    // still fails.
    return judged ? QString() : QStringLiteral("exiftool gave no verdict: %1").arg(QString::fromUtf8(out));
}

QByteArray pack_bytes(const Tjpeg_AllData_t& r, const QByteArray& jpeg)
{
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    // The coder's input struct holds a non-const pointer, hence the cast away from the
    // QByteArray's const data.
    in.data = reinterpret_cast<uint8_t*>(const_cast<char*>(jpeg.constData()));
    in.length = static_cast<uint32_t>(jpeg.size());
    uint32_t size = 0;
    if (tjpeg_coder_get_pack_size(&r, &in, &size) != TJPEG_OK) {
        return QByteArray();
    }
    // Allocated to exactly the size the coder reported, which the pack call then receives as the
    // buffer length.
    QByteArray out(static_cast<int>(size), Qt::Uninitialized);
    if (tjpeg_coder_pack(&r, &in, reinterpret_cast<uint8_t*>(out.data()), size) != TJPEG_OK) {
        return QByteArray();
    }
    return out;
}

} // namespace radiometric_test
