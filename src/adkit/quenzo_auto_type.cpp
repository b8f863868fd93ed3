/*
 * Starts the shared typing sequence on a label, either with text a caller hands over or with the
 * text the label already holds. Both keep the full message and empty the label first, since the
 * sequence appends.
 */
#include "adkit/quenzo_auto_type.h"

#include "adkit/type_text.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(QuenzoAutoType) { type.field("letterPause", &QuenzoAutoType::letterPause); }

SW_REGISTER(AutoType) {
    type.field("letterPause", &AutoType::letterPause).field("sound", &AutoType::sound);
}

void QuenzoAutoType::typeText(Text& txt, const std::string& messg) {
    message = messg;
    txt.text.clear();
    // The sw:: is needed, because the member of the same name hides the free function here.
    startSequence(sw::typeText(Ref<Text>(&txt), message, letterPause));
}

void AutoType::onFirstFrame() {
    txtStory = object().getComponent<Text>();
    if (!txtStory) return;
    message = txtStory->text;
    txtStory->text.clear();
    std::function<void()> click;
    if (!sound.empty()) {
        if (AudioSource* source = object().getComponent<AudioSource>()) {
            Ref<AudioSource> ref(source);
            SoundRef clip = sound;
            // The source may be gone before the typing ends, so it is looked up again for each
            // character.
            click = [ref, clip] {
                if (AudioSource* s = ref.get()) s->playOneShot(clip);
            };
        }
    }
    startSequence(sw::typeText(txtStory, message, letterPause, std::move(click)));
}

} // namespace sw
