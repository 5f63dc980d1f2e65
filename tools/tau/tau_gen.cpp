// Writes the two distance-correction tables, tau_high_gain.bin and
// tau_low_gain.bin, into the folder named on the command line: the 8-14 um
// band radiance of a black body over each gain's temperature range, with the
// atmospheric coefficients the correction uses.

#include "thermtemp_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Planck's law integrated over the band with Simpson's rule, W/(m^2 sr).
double band_radiance(double t_c, double band_start_um, double band_end_um)
{
    // Exact SI values of the Planck constant, the speed of light and the Boltzmann constant, so
    // the result is in W/(m^2 sr).
    constexpr double h = 6.62607015e-34;
    constexpr double c = 2.99792458e8;
    constexpr double k = 1.380649e-23;
    const double t_k = t_c + 273.15;
    // Simpson's rule needs an even number of intervals. 2000 gives 2001 sample points.
    const int intervals = 2000;
    // Band edges are given in micrometres and converted to metres, so lambda and step are in
    // metres.
    const double a = band_start_um * 1e-6;
    const double b = band_end_um * 1e-6;
    const double step = (b - a) / intervals;
    double sum = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double lambda = a + i * step;
        const double spectral
            = 2.0 * h * c * c / std::pow(lambda, 5) / std::expm1(h * c / (lambda * k * t_k));
        // Simpson weights run 1, 4, 2, 4, ..., 2, 4, 1. With an even interval count, the last odd
        // index, 1999, gets 4 next to the end weight.
        const double weight = (i == 0 || i == intervals) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * spectral;
    }
    // Multiplying by step/3 completes Simpson's rule.
    return sum * step / 3.0;
}

struct TableLayout
{
    const char* file_name;
    uint8_t gain;
    float t_min_c;
    float t_max_c;
    float t_step_c;
};

bool write_table(const std::string& dir, const TableLayout& layout)
{
    thermtemp_table::header_t header {};
    std::memcpy(header.magic, thermtemp_table::magic, sizeof(header.magic));
    header.version = thermtemp_table::format_version;
    header.header_bytes = sizeof(header);
    header.gain = layout.gain;
    header.band_start_um = 8;
    header.band_end_um = 14;
    header.t_min_c = layout.t_min_c;
    header.t_step_c = layout.t_step_c;
    // Both ends of the range are included. For high gain, 250/0.25 gives 1000 entries, plus 1, so
    // 1001. Low gain has 700/0.5 plus 1, so 1401. lround absorbs float error in the division.
    header.count = uint32_t(std::lround((layout.t_max_c - layout.t_min_c) / layout.t_step_c)) + 1;
    // Clear air in the long-wave window: a small dry-air term and the water
    // vapour continuum, which dominates in humid air.
    header.k_dry_per_km = 0.03f;
    header.k_vapour_per_km = 0.025f;
    header.max_distance_m = 1000.0f;
    header.ta_min_c = -50.0f;
    header.ta_max_c = 100.0f;

    std::vector<float> radiance(header.count, 0.0f);
    for (uint32_t i = 0; i < header.count; ++i) {
        // Each temperature is computed from i, not by adding steps, so rounding does not
        // accumulate along the table.
        radiance[i] = float(band_radiance(
            double(layout.t_min_c) + double(layout.t_step_c) * i, header.band_start_um, header.band_end_um));
    }
    // The CRC covers only the radiance bytes. It must be set before the header is written.
    header.payload_crc32 = thermtemp_table::crc32(
        reinterpret_cast<const uint8_t*>(radiance.data()), radiance.size() * sizeof(float));

    const std::string path = dir + "/" + layout.file_name;
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    if (raw == nullptr) {
        std::fprintf(stderr, "tau_gen: cannot create %s\n", path.c_str());
        return false;
    }
    struct Closer
    {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(raw);
    const bool ok = std::fwrite(&header, sizeof(header), 1, file.get()) == 1
        && std::fwrite(radiance.data(), sizeof(float), radiance.size(), file.get()) == radiance.size();
    // release() lets fclose's result be checked, since a write can fail at close. If a fwrite
    // failed, the unique_ptr still owns the file and closes it on return.
    if (!ok || std::fclose(file.release()) != 0) {
        std::fprintf(stderr, "tau_gen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    // The payload is written as raw float arrays, so each entry must be 4 bytes.
    static_assert(sizeof(float) == 4, "tables hold float32");
    const TableLayout tables[] = {
        { "tau_high_gain.bin", 1, -50.0f, 200.0f, 0.25f },
        { "tau_low_gain.bin", 0, -50.0f, 650.0f, 0.5f },
    };
    // Writing stops at the first failure. A table already written is left in place, and the
    // program exits with 1.
    for (const TableLayout& layout : tables) {
        if (!write_table(argv[1], layout)) {
            return 1;
        }
    }
    return 0;
}
