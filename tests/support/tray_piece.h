#pragma once
// A tray piece in scene text: a handle object with its picture as first child, as the trays lay
// them out. `handle` is the handle's component in flow form ("{class: Brush, Sprite: [Picture]}");
// `pictureRect` places the picture on its handle.
#include <string>

namespace sw::test {

inline std::string trayPiece(int indent, const std::string& name, const std::string& handle, const std::string& rect,
                             const std::string& pictureRect = "sizeDelta: [60, 60]") {
    const std::string in(static_cast<std::size_t>(indent), ' ');
    return in + "- name: " + name + "\n" +
           in + "  components:\n" +
           in + "    - {class: RectTransform, " + rect + "}\n" +
           in + "    - " + handle + "\n" +
           in + "  children:\n" +
           in + "    - name: Picture\n" +
           in + "      components:\n" +
           in + "        - {class: RectTransform, " + pictureRect + "}\n" +
           in + "        - class: Image\n";
}

} // namespace sw::test
