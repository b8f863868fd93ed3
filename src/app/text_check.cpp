/*
 * Measures the texts of the scene files in each language and reports those that outgrow their
 * boxes. The language is switched first, then every scene is loaded anew and its root objects are
 * measured with one shared font library. Findings go to the given stream, and the result is 0 only
 * when nothing was counted.
 */
#include "app/text_check.h"

#include <string>

#include "app/game.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/render/scene/text_fit_check.h"
#include "platform/render/text/font_library.h"
#include "platform/runner/options.h"
#include "platform/services/languages.h"

namespace sw {

int checkTexts(std::ostream& out) {
    prepareSceneChecks();
    TemplateLibrary templates(assetsDirectory() / "templates");
    render::FontLibrary fonts;
    int overflows = 0, checked = 0;
    for (std::string_view language : kLanguages) {
        std::string error;
        if (!useLanguage(std::string(language), localeDirectory(), error)) {
            out << error << "\n";
            // A language that cannot be used counts here too, so the result becomes 2 even if
            // every measured text fits.
            ++overflows;
            continue;
        }
        for (const std::filesystem::path& path : yamlFiles(assetsDirectory() / "scenes")) {
            const std::string file = "assets/scenes/" + path.filename().string();
            const SceneLoad load = loadSceneFile(path, file, templates);
            if (!load.scene) {
                out << load.report() << "\n";
                // A scene that fails to load is counted the same way but left out of checked.
                ++overflows;
                continue;
            }
            ++checked;
            for (const auto& root : load.scene->roots()) {
                for (const TextOverflow& o : overflowingTexts(*root, fonts)) {
                    out << language << ": " << file << ": " << o.path << ": \"" << o.text << "\" needs " << o.width << "x"
                        << o.height << ", its box is " << static_cast<int>(o.boxWidth) << "x"
                        << static_cast<int>(o.boxHeight) << "\n";
                    ++overflows;
                }
            }
        }
    }
    // checked grows once per scene and language, so 12 scenes in 3 languages make 36, and 36 / 3
    // gives 12 again. The division rounds down: one failed load would leave 35 and print 11.
    const int scenes = checked / static_cast<int>(std::size(kLanguages));
    out << scenes << (scenes == 1 ? " scene in " : " scenes in ") << std::size(kLanguages) << " languages checked: ";
    if (overflows == 0) out << "every text fits\n";
    else out << overflows << (overflows == 1 ? " text does not fit\n" : " texts do not fit\n");
    return overflows == 0 ? 0 : 2;
}

} // namespace sw
