#!/usr/bin/env python3
"""The layer check on small trees of its own: each case plants one file and expects a finding or none."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

BROWSER_GUARDED = '#ifdef __EMSCRIPTEN__\n#include <emscripten.h>\n#endif\n'
DESKTOP_SIDE = '#ifdef __EMSCRIPTEN__\n#else\n#include <emscripten.h>\n#endif\n'
ELSE_OF_DESKTOP = '#ifndef __EMSCRIPTEN__\n#include <unistd.h>\n#else\n#include <emscripten.h>\n#endif\n'
AFTER_GUARD = '#ifdef __EMSCRIPTEN__\n#endif\n#include <emscripten.h>\n'

# (file, its text, the finding expected in the report or None for a clean tree)
CASES = [
    ("src/engine/scene/world.h", '#include "engine/base/log.h"\n', None),
    ("src/engine/scene/world.h", '#include "engine/scene/component.h"\n', None),
    ("src/engine/scene/world.h", '#include "engine/ui/rect_transform.h"\n', "a layer above it"),
    ("src/engine/base/log.cpp", '#include "engine/services/settings.h"\n', "a layer above it"),
    ("src/engine/ui/text.cpp", '#include "game/look.h"\n', "a layer above it"),
    ("src/core/boot/init.cpp", '#include "engine/ui/slider.h"\n', None),
    ("src/event_bus/event_bus.cpp", '#include "engine/base/log.h"\n', None),
    ("src/event_bus/event_bus.cpp", '#include "engine/math/color.h"\n', "may include only engine/base"),
    ("src/engine/render/draw_list.h", "#include <SDL.h>\n", "includes SDL"),
    ("src/game/screens/page.cpp", "#include <SDL2/SDL_rect.h>\n", "includes SDL"),
    ("tests/engine/ui/button_test.cpp", '#include "SDL_image.h"\n', "includes SDL"),
    ("src/engine/sdl/sdl_app.cpp", "#include <SDL.h>\n", None),
    ("tests/engine/sdl/screen_test.cpp", "#include <SDL.h>\n", None),
    ("src/engine/web/browser_loop.cpp", "#include <emscripten.h>\n", None),
    ("src/app/web/web_shell.cpp", "#include <emscripten/html5.h>\n", None),
    ("src/engine/base/log.cpp", BROWSER_GUARDED, None),
    ("src/engine/base/log.cpp", ELSE_OF_DESKTOP, None),
    ("src/engine/base/log.cpp", "#include <emscripten.h>\n", "outside the web folders"),
    ("src/engine/base/log.cpp", DESKTOP_SIDE, "outside the web folders"),
    ("src/engine/base/log.cpp", AFTER_GUARD, "outside the web folders"),
    # Third-party and folder-local headers are no layer's.
    ("src/app/game_host.cpp", '#include "gallery/gallery_screen.h"\n#include <fmt/format.h>\n', None),
]


class CheckLayersTest(unittest.TestCase):
    def test_each_planted_file(self):
        for relative, text, expected in CASES:
            with self.subTest(file=relative, text=text), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / relative).parent.mkdir(parents=True)
                (root / relative).write_text(text)
                problems = check_layers.check_file(root, relative)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])
                    self.assertTrue(problems[0].startswith(relative + ":"), problems[0])

    def test_the_report_fails_only_when_something_breaks(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            good = root / "src/engine/ui/text.cpp"
            good.parent.mkdir(parents=True)
            good.write_text('#include "engine/math/rect.h"\n')
            self.assertEqual(check_layers.main([folder]), 0)
            bad = root / "src/engine/math/rect.h"
            bad.parent.mkdir(parents=True)
            bad.write_text('#include "engine/ui/text.h"\n')
            self.assertEqual(check_layers.main([folder]), 1)


if __name__ == "__main__":
    unittest.main()
