#pragma once

#include "logger.h"

// Warnings of the colour bar and the isotherm carry where they were raised:
// the text, a line break and "[file:line/Class::method]".
namespace chainwarn {

constexpr const char* base_name(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/') {
            name = p + 1;
        }
    }
    return name;
}

} // namespace chainwarn

#define CHAIN_WARN(text, function)                                                                           \
    LOG("warn", "%s\n[%s:%d/%s]", text, chainwarn::base_name(__FILE__), __LINE__, function)
