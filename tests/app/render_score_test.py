"""The score renderer reads scores into MIDI and names the line of each mistake."""
import struct
import unittest

import audio_tools

render_score = audio_tools.load("SW_RENDER_SCORE", "render_score")

GOOD = """# a comment
tempo 120
bars 1
track tune program 12 velocity 90   # marimba
| C4 F#4:0.5 Bb3:0.5 r C4+E4+G4 |
"""


def parse(text):
    return audio_tools.parse_text(render_score.parse_score, text, ".score")


class RenderScoreTest(unittest.TestCase):
    def test_a_score_becomes_notes_and_midi(self):
        score = parse(GOOD)
        bar = score["tracks"][0]["bars"][0]
        self.assertEqual(bar, [([60], 1.0), ([66], 0.5), ([58], 0.5), ([], 1.0), ([60, 64, 67], 1.0)])
        midi = render_score.midi_bytes(score)
        self.assertEqual(midi[:4], b"MThd")
        self.assertEqual(struct.unpack(">HHH", midi[8:14]), (1, 2, render_score.TICKS_PER_BEAT))
        self.assertEqual(midi.count(b"\x90"), 6, "a note-on for each pitch of each note")
        self.assertEqual(render_score.loop_frames(score), 2 * 44100, "four beats at 120 a minute")

    def test_a_loop_folds_what_rings_on_onto_its_start(self):
        import array
        samples = array.array("h", [0, 0] * 4 + [100, -100] * 2)  # four frames, then two that ring on
        folded = render_score.fold_loop(samples, 4)
        self.assertEqual(len(folded), 8)
        self.assertGreater(folded[0], 0)
        self.assertLess(folded[1], 0)
        self.assertEqual(folded[4:], array.array("h", [0, 0, 0, 0]))

    def test_mistakes_name_their_line(self):
        cases = [
            ("tempo 0\nbars 1\n", ":1:", "above 0"),
            (GOOD.replace("| C4 F#4:0.5", "| C4 F#4:1.5"), ":5:", "a bar of 5 beats"),
            (GOOD.replace("C4+E4", "C4+H4"), ":5:", "'H4' is not a note"),
            (GOOD.replace("Bb3", "Bb"), ":5:", "has no octave"),
            (GOOD.replace("velocity 90", "loudness 90"), ":4:", "no setting 'loudness'"),
            (GOOD.replace("bars 1", "bars 2"), ":4:", "track 'tune' has 1 bars, not 2"),
            ("tempo 90\nbars 1\n| C4 C4 C4 C4 |\n", ":3:", "notes before any track"),
            ("tempo 90\nswing 2\n", ":2:", "'swing' is not"),
        ]
        for text, line, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(render_score.ScoreError) as caught:
                    parse(text)
                self.assertIn(line, str(caught.exception))
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
