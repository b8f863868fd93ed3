"""The spoken lines' renderer reads the lines file, names the line of each mistake, and cuts the
silence Flite leaves around a line."""
import array
import os
import tempfile
import unittest
import wave

import audio_tools

render_lines = audio_tools.load("SW_RENDER_LINES", "render_lines")

GOOD = """voice mia slt   # the boss
line hello-1 mia "Hello, # not a comment!"
"""


def parse(text):
    return audio_tools.parse_text(render_lines.parse_lines, text, ".lines")


class RenderLinesTest(unittest.TestCase):
    def test_lines_take_their_figures_voice(self):
        self.assertEqual(parse(GOOD), [("hello-1", "slt", "Hello, # not a comment!")])

    def test_mistakes_name_their_line(self):
        cases = [
            (GOOD + 'line hello-2 ben "Hi"\n', ":3:", "spoken by 'ben', who has no voice"),
            (GOOD + 'line hello-1 mia "Again"\n', ":3:", "'hello-1' is there twice"),
            (GOOD + 'line Hello_3 mia "Hi"\n', ":3:", "not a line ID"),
            (GOOD + 'line hello-4 mia "Hi\n', ":3:", "double quotes"),
            (GOOD + 'line hello-5 mia Hi there\n', ":3:", "expected 'voice"),
            (GOOD + 'line hello-6 mia "  "\n', ":3:", "says nothing"),
        ]
        for text, line, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(render_lines.LinesError) as caught:
                    parse(text)
                self.assertIn(line, str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_the_silence_around_a_line_is_cut(self):
        with tempfile.TemporaryDirectory() as work:
            raw, trimmed = os.path.join(work, "raw.wav"), os.path.join(work, "trimmed.wav")
            speech = [0] * 8000 + [5000, -5000] * 800 + [0] * 8000  # half a second of silence each side
            with wave.open(raw, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(16000)
                w.writeframes(array.array("h", speech).tobytes())
            render_lines.trim_silence(raw, trimmed)
            with wave.open(trimmed, "rb") as w:
                frames = w.getnframes()
            margin = round(render_lines.MARGIN_SECONDS * 16000)
            self.assertLessEqual(abs(frames - (1600 + 2 * margin)), 2)


if __name__ == "__main__":
    unittest.main()
