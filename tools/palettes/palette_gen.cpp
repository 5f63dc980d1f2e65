// Makes the program's 33 built-in palettes: the constant tables compiled into
// the palette library, and one picture per palette the front end offers, so
// that the menu pictures, the colour bar and the live picture always agree.
//
//   palette_gen tables <out.cpp>          the tables as C++ constant data
//   palette_gen pictures <folder>         <Name>.png for every offered palette
//
// A base palette is a list of key colours at grey indices. Between two keys
// each channel follows a monotone cubic (Fritsch-Carlson) so the ramps are
// smooth, never overshoot a key, and pass exactly through every key. A look
// may be split into runs: a run boundary is a corner (no smoothing across it),
// which keeps RedHot strictly grey up to its turn into pink.
//
// A variant's code shares its first four characters with its base; its last
// two digits name the derivation, the same for every base:
//   01  reversed: entry i = base entry 255 - i
//   02  higher contrast: entry i = base entry s(i), s(i) = round(255 * (3x^2 - 2x^3)), x = i / 255
//   03  hot marker: entries 240..255 are pure red (255, 0, 0)
//   04  cold marker: entries 0..15 are pure blue (0, 0, 255)
//   05  hot and cold markers together
//   06  banded: 16 bands of 16 entries, each band the base entry at its middle (band * 16 + 8)

#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using table_t = std::array<uint8_t, 768>;

struct key_t
{
    int index;
    int r, g, b;
};

using run_t = std::vector<key_t>;

struct look_t
{
    const char* code;
    const char* name; // shown name and picture file; empty for palettes no id reaches
    std::vector<run_t> runs;
};

// Key colours. The entries 0, 64, 128, 192 and 255 of the offered palettes
// are the ones the palettes are known by; the keys between them shape the
// look their names promise.
const std::vector<look_t>& base_looks()
{
    static const std::vector<look_t> looks = {
        { "YP0300", "Ironbow", // black-blue, violet, magenta, red, orange, yellow, near white
            { { { 0, 0, 0, 39 }, { 24, 30, 0, 110 }, { 64, 88, 11, 165 }, { 88, 160, 18, 150 },
                { 108, 200, 35, 95 }, { 128, 225, 66, 37 }, { 160, 240, 125, 10 }, { 192, 249, 187, 0 },
                { 222, 252, 228, 60 }, { 255, 254, 255, 195 } } } },
        { "YP0400", "RedHot", // grey up to 199, then through pink to pure red
            { { { 0, 0, 0, 0 }, { 64, 72, 72, 72 }, { 128, 145, 145, 145 }, { 192, 217, 217, 217 },
                  { 199, 224, 224, 224 } },
                { { 199, 224, 224, 224 }, { 212, 245, 185, 200 }, { 228, 255, 130, 155 },
                    { 242, 255, 60, 75 }, { 255, 254, 0, 0 } } } },
        { "YP0500", "Rainbow", // violet, blue, cyan, green, yellow, orange, red
            { { { 0, 60, 0, 60 }, { 24, 55, 0, 140 }, { 44, 25, 45, 200 }, { 64, 15, 103, 153 },
                { 88, 0, 170, 150 }, { 108, 70, 215, 85 }, { 128, 178, 237, 59 }, { 160, 240, 215, 20 },
                { 192, 227, 157, 1 }, { 224, 242, 80, 0 }, { 255, 254, 0, 0 } } } },
        { "YP0600", "Jungle", // dark green, teal, leaf green, yellow, red
            { { { 0, 0, 10, 0 }, { 32, 0, 45, 50 }, { 64, 0, 84, 105 }, { 96, 20, 170, 110 },
                { 128, 84, 240, 105 }, { 160, 180, 235, 50 }, { 192, 251, 197, 10 }, { 224, 255, 110, 0 },
                { 255, 255, 3, 0 } } } },
        { "YP0700", "Aurora", // night sky, violet, polar green, glowing red, white
            { { { 0, 0, 0, 0 }, { 32, 30, 10, 110 }, { 64, 64, 39, 205 }, { 96, 40, 130, 200 },
                { 128, 29, 194, 152 }, { 152, 160, 205, 50 }, { 172, 235, 125, 15 }, { 192, 236, 38, 1 },
                { 224, 255, 160, 120 }, { 255, 255, 255, 255 } } } },
        { "YP0800", "City", // deep blue, sky, grey-green, sand, orange, white
            { { { 0, 0, 0, 254 }, { 32, 10, 80, 250 }, { 64, 31, 148, 243 }, { 96, 70, 170, 200 },
                { 128, 109, 177, 138 }, { 160, 200, 170, 80 }, { 192, 250, 120, 44 }, { 224, 255, 190, 150 },
                { 255, 255, 255, 255 } } } },
        { "YP0900", "Night", // night-vision greens rising to a pale glow
            { { { 0, 0, 0, 0 }, { 32, 2, 13, 0 }, { 64, 7, 30, 0 }, { 96, 14, 52, 0 }, { 128, 25, 78, 0 },
                { 160, 42, 115, 0 }, { 192, 65, 156, 1 }, { 224, 105, 215, 90 }, { 255, 180, 255, 220 } } } },
        { "YP1000", "Sepia", // black, dark brown, umber, ochre, straw
            { { { 0, 0, 0, 0 }, { 32, 45, 3, 0 }, { 64, 86, 9, 1 }, { 96, 116, 30, 0 }, { 128, 143, 59, 0 },
                { 160, 171, 100, 0 }, { 192, 196, 144, 0 }, { 224, 228, 190, 20 },
                { 255, 255, 230, 60 } } } },
        { "YP1100", "Lava", // black, dark red, red, orange, yellow, white heat
            { { { 0, 0, 0, 0 }, { 32, 95, 0, 0 }, { 64, 174, 0, 0 }, { 96, 225, 40, 0 }, { 128, 249, 96, 0 },
                { 160, 252, 155, 5 }, { 192, 252, 207, 40 }, { 224, 253, 235, 130 },
                { 255, 254, 255, 249 } } } },
        { "YP1200", "", // arctic: cold blues rising to gold
            { { { 0, 5, 5, 30 }, { 64, 10, 50, 140 }, { 128, 40, 140, 220 }, { 170, 170, 200, 210 },
                { 210, 235, 175, 40 }, { 255, 255, 248, 200 } } } },
        { "YP1300", "", // cool to warm: blue through pale grey to deep red
            { { { 0, 59, 76, 192 }, { 64, 120, 155, 240 }, { 128, 221, 221, 221 }, { 192, 240, 140, 110 },
                { 255, 180, 4, 38 } } } },
        { "YP1400", "", // green hot: black through green to white
            { { { 0, 0, 0, 0 }, { 96, 0, 110, 20 }, { 176, 60, 220, 40 }, { 224, 190, 250, 120 },
                { 255, 255, 255, 255 } } } },
    };
    return looks;
}

// Monotone cubic through the keys of one run, one channel.
void fill_run(const run_t& run, int channel, table_t& table)
{
    const size_t n = run.size();
    auto y = [&](size_t k) {
        const key_t& key = run[k];
        return static_cast<double>(channel == 0 ? key.r : channel == 1 ? key.g : key.b);
    };
    auto x = [&](size_t k) { return static_cast<double>(run[k].index); };
    std::vector<double> secant(n - 1, 0.0);
    for (size_t k = 0; k + 1 < n; ++k) {
        secant[k] = (y(k + 1) - y(k)) / (x(k + 1) - x(k));
    }
    std::vector<double> slope(n, 0.0);
    slope[0] = secant[0];
    slope[n - 1] = secant[n - 2];
    for (size_t k = 1; k + 1 < n; ++k) {
        const double d0 = secant[k - 1];
        const double d1 = secant[k];
        if (d0 * d1 <= 0.0) {
            slope[k] = 0.0;
            continue;
        }
        const double h0 = x(k) - x(k - 1);
        const double h1 = x(k + 1) - x(k);
        const double w1 = 2.0 * h1 + h0;
        const double w2 = h1 + 2.0 * h0;
        slope[k] = (w1 + w2) / (w1 / d0 + w2 / d1);
    }
    for (size_t k = 0; k + 1 < n; ++k) {
        const int first = run[k].index;
        const int last = run[k + 1].index;
        const double h = x(k + 1) - x(k);
        for (int i = first; i <= last; ++i) {
            const double t = (i - first) / h;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const double v = (2 * t3 - 3 * t2 + 1) * y(k) + (t3 - 2 * t2 + t) * h * slope[k]
                + (-2 * t3 + 3 * t2) * y(k + 1) + (t3 - t2) * h * slope[k + 1];
            const long rounded = std::lround(v);
            table[3 * i + channel] = static_cast<uint8_t>(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
        }
    }
}

table_t make_base(const look_t& look)
{
    table_t table {};
    for (const run_t& run : look.runs) {
        for (int channel = 0; channel < 3; ++channel) {
            fill_run(run, channel, table);
        }
    }
    // Keys are met exactly, whatever the rounding of the curve between them.
    for (const run_t& run : look.runs) {
        for (const key_t& key : run) {
            table[3 * key.index] = static_cast<uint8_t>(key.r);
            table[3 * key.index + 1] = static_cast<uint8_t>(key.g);
            table[3 * key.index + 2] = static_cast<uint8_t>(key.b);
        }
    }
    return table;
}

table_t grey_ramp(bool inverted)
{
    table_t table {};
    for (int i = 0; i < 256; ++i) {
        const uint8_t v = static_cast<uint8_t>(inverted ? 255 - i : i);
        table[3 * i] = table[3 * i + 1] = table[3 * i + 2] = v;
    }
    return table;
}

void set_entry(table_t& table, int i, uint8_t r, uint8_t g, uint8_t b)
{
    table[3 * i] = r;
    table[3 * i + 1] = g;
    table[3 * i + 2] = b;
}

table_t remap(const table_t& base, int (*index_of)(int))
{
    table_t out {};
    for (int i = 0; i < 256; ++i) {
        const int from = index_of(i);
        for (int c = 0; c < 3; ++c) {
            out[3 * i + c] = base[3 * from + c];
        }
    }
    return out;
}

table_t derive(const table_t& base, int variant)
{
    table_t out = base;
    switch (variant) {
    case 1:
        out = remap(base, [](int i) { return 255 - i; });
        break;
    case 2:
        out = remap(base, [](int i) {
            const double x = i / 255.0;
            return static_cast<int>(std::lround(255.0 * (3 * x * x - 2 * x * x * x)));
        });
        break;
    case 3:
    case 4:
    case 5:
        if (variant != 4) {
            for (int i = 240; i < 256; ++i) {
                set_entry(out, i, 255, 0, 0);
            }
        }
        if (variant != 3) {
            for (int i = 0; i < 16; ++i) {
                set_entry(out, i, 0, 0, 255);
            }
        }
        break;
    case 6:
        out = remap(base, [](int i) { return (i / 16) * 16 + 8; });
        break;
    default:
        std::fprintf(stderr, "palette_gen: unknown variant %02d\n", variant);
        std::exit(1);
    }
    return out;
}

struct palette_t
{
    std::string code;
    std::string name;
    table_t table;
};

// All 33 in the library's order of insertion.
std::vector<palette_t> all_palettes()
{
    static const char* const order[] = { "YP0100", "YP0103", "YP0200", "YP0203", "YP0204", "YP0300", "YP0301",
        "YP0303", "YP0304", "YP0400", "YP0401", "YP0402", "YP0500", "YP0501", "YP0502", "YP0503", "YP0506",
        "YP0600", "YP0601", "YP0700", "YP0800", "YP0900", "YP0901", "YP1000", "YP1100", "YP1200", "YP1201",
        "YP1204", "YP1205", "YP1300", "YP1303", "YP1304", "YP1400" };
    std::vector<palette_t> bases;
    bases.push_back({ "YP0100", "WhiteHot", grey_ramp(false) });
    bases.push_back({ "YP0200", "BlackHot", grey_ramp(true) });
    for (const look_t& look : base_looks()) {
        bases.push_back({ look.code, look.name, make_base(look) });
    }
    std::vector<palette_t> out;
    for (const char* code : order) {
        const std::string c(code);
        const std::string base_code = c.substr(0, 4) + "00";
        const palette_t* base = nullptr;
        for (const palette_t& b : bases) {
            if (b.code == base_code) {
                base = &b;
            }
        }
        if (!base) {
            std::fprintf(stderr, "palette_gen: no base for %s\n", code);
            std::exit(1);
        }
        const int variant = std::stoi(c.substr(4, 2));
        if (variant == 0) {
            out.push_back(*base);
        } else {
            out.push_back({ c, std::string(), derive(base->table, variant) });
        }
    }
    return out;
}

int write_tables(const char* path)
{
    std::FILE* f = std::fopen(path, "w");
    if (!f) {
        std::fprintf(stderr, "palette_gen: cannot write %s\n", path);
        return 1;
    }
    std::fprintf(f, "// Made by tools/palettes/palette_gen; do not edit.\n");
    std::fprintf(f, "#include \"builtin_palette_data.h\"\n\nnamespace {\n\n");
    const std::vector<palette_t> palettes = all_palettes();
    for (const palette_t& p : palettes) {
        std::fprintf(f, "const uint8_t table_%s[768] = {", p.code.c_str());
        for (int i = 0; i < 768; ++i) {
            std::fprintf(f, "%s%u,", i % 24 == 0 ? "\n    " : " ", p.table[i]);
        }
        std::fprintf(f, "\n};\n\n");
    }
    std::fprintf(f, "} // namespace\n\nconst builtin_palette_entry_t builtin_palette_entries[%zu] = {\n",
        palettes.size());
    for (const palette_t& p : palettes) {
        std::fprintf(f, "    { \"%s\", table_%s },\n", p.code.c_str(), p.code.c_str());
    }
    std::fprintf(f, "};\n");
    const bool ok = std::fclose(f) == 0;
    return ok ? 0 : 1;
}

int write_pictures(const char* folder)
{
    if (!QDir().mkpath(QString::fromLocal8Bit(folder))) {
        std::fprintf(stderr, "palette_gen: cannot make %s\n", folder);
        return 1;
    }
    // One column per entry, grey 0 on the left; the colour bar turns it
    // upright with the hot end at the top.
    constexpr int height_px = 16;
    for (const palette_t& p : all_palettes()) {
        if (p.name.empty()) {
            continue;
        }
        QImage picture(256, height_px, QImage::Format_RGB888);
        for (int y = 0; y < height_px; ++y) {
            uchar* row = picture.scanLine(y);
            for (int i = 0; i < 768; ++i) {
                row[i] = p.table[i];
            }
        }
        const QString path = QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(p.name) + ".png";
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "palette_gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "tables") {
        return write_tables(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "pictures") {
        return write_pictures(argv[2]);
    }
    std::fprintf(stderr, "usage: palette_gen tables <out.cpp> | pictures <folder>\n");
    return 2;
}
