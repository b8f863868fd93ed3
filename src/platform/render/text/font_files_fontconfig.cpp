/*
 * Asks fontconfig which font file best answers a name pattern. The constructor loads the
 * configuration and its font list once, find() runs its queries against that, and the destructor
 * releases it.
 */
#include "platform/render/text/font_files.h"

#include <fontconfig/fontconfig.h>

namespace sw::render {

FontFiles::FontFiles() : config_(FcInitLoadConfigAndFonts()) {
    if (config_ == nullptr) throw FontError("cannot load the fontconfig configuration");
}

FontFiles::~FontFiles() {
    FcConfigDestroy(static_cast<FcConfig*>(config_));
}

std::pair<std::string, int> FontFiles::find(const std::string& name) {
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (query == nullptr) {
        throw FontError("'" + name + "' is not a font pattern fontconfig understands");
    }
    FcConfig* config = static_cast<FcConfig*>(config_);
    // Fontconfig requires both substitutions before a match: the configuration's rules first, then
    // defaults for whatever the pattern still leaves open.
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, query, &result);
    FcPatternDestroy(query);
    FcChar8* file = nullptr;
    int face = 0;
    if (match == nullptr || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        if (match != nullptr) {
            FcPatternDestroy(match);
        }
        throw FontError("fontconfig has no font for '" + name + "' (is fonts-dejavu-core installed?)");
    }
    // The face stays 0 when the match carries no index.
    FcPatternGetInteger(match, FC_INDEX, 0, &face);
    // `file` points into the match, so the path is copied before the match is destroyed.
    std::string path(reinterpret_cast<const char*>(file));
    FcPatternDestroy(match);
    return {std::move(path), face};
}

} // namespace sw::render
