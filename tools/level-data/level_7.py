# Writes assets/templates/level_7.yaml: the trench, its pipes, the tray overlay; and
# assets/pictures/level-7-goal.yaml, the briefing's picture of the pipes joined.
# Run from anywhere: python3 tools/level-data/level_7.py
import math, os
# Back and to the left, so that the tank stands clear of the help and more-fun buttons.
CAM = (-1.5, 9.5, -7.6); PITCH = 52.0; FOV = 48.0
PICTURE_FOV = 41.0
def screen(p):
    t = math.radians(PITCH)
    d = [p[0] - CAM[0], p[1] - CAM[1], p[2] - CAM[2]]
    fwd = (0, -math.sin(t), math.cos(t)); up = (0, math.cos(t), math.sin(t))
    z = d[1] * fwd[1] + d[2] * fwd[2]; y = d[1] * up[1] + d[2] * up[2]
    th = math.tan(math.radians(FOV / 2))
    return (d[0] / z / (th * 16 / 9) * 640, y / z / th * 360)
def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s
Y = 0.12
# Each stretch: kind, and its legs as (from, to) in x, z.
STRETCHES = [
    ('Straight', [((-5, 3), (-3, 3))]),
    ('Straight', [((-3, 3), (-1, 3))]),
    ('Bend', [((-1, 3), (0, 3)), ((0, 3), (0, 2))]),
    ('Straight', [((0, 2), (0, 0))]),
    ('Bend', [((0, 0), (0, -1)), ((0, -1), (1, -1))]),
    ('Straight', [((1, -1), (3, -1))]),
]
TRAY = ['Straight', 'Bend', 'Straight', 'Straight', 'Bend', 'Straight']
out = []; w = out.append
w('''# Written by tools/level-data/level_7.py: change the script and run it again.
#
# Level 7: the pipes. A trench runs from the water tank to the fountain in six stretches, four
# straight and two round a corner. The player drags the right pipe from the tray onto the glowing
# stretch: the pipe is laid, and the next stretch glows. With the sixth the water reaches the
# fountain, and the level is done 3 s later. The overlay is a canvas of its own under the level.
name: PipeTrench
children:
  - name: TrenchCamera
    transform: {position: [%s, %s, %s], rotation: [%s, 0, 0]}
    components:
      - {class: Camera, fieldOfView: %s, depth: 1}
  - name: Tank
    transform: {position: [-5.9, 0.9, 3]}
    components:
      - {class: MeshRenderer, shape: Cylinder, size: [1.4, 1.8, 1.4], material: steel}
    children:
      - name: Lid
        transform: {position: [0, 0.95, 0]}
        components:
          - {class: MeshRenderer, shape: Cylinder, size: [1.5, 0.1, 1.5], material: pipe-blue}
  - name: Fountain
    transform: {position: [3.5, 0.3, -1]}
    components:
      - {class: MeshRenderer, shape: Cylinder, size: [1.2, 0.6, 1.2], material: concrete}
    children:
      - name: Basin
        transform: {position: [0, 0.31, 0]}
        components:
          - {class: MeshRenderer, shape: Cylinder, size: [1.0, 0.02, 1.0], material: sky-blue}
      # Dry until the last pipe is laid; then a tall spray, big enough to read as the payoff in the
      # 3 s before the level is done.
      - name: Water
        transform: {position: [0, 0.4, 0], rotation: [-90, 0, 0]}
        components:
          - {class: ParticleSystem, emitting: false, rate: 160, lifetime: 1.2, speed: 6, spread: 12, size: 0.24, colour: "#7cc8ff", gravity: 9, maxParticles: 800}
  # The trench: dug earth along the whole run, the pipes laid in it one stretch at a time.''' % (f(CAM[0]), f(CAM[1]), f(CAM[2]), f(PITCH), f(FOV)))
for i, (kind, legs) in enumerate(STRETCHES, 1):
    for j, ((x0, z0), (x1, z1)) in enumerate(legs):
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        length = abs(x1 - x0) + abs(z1 - z0)
        along_x = x1 != x0
        w('  - name: Trench%d%s' % (i, chr(ord('a') + j) if len(legs) > 1 else ''))
        w('    transform: {position: [%s, 0.02, %s]}' % (f(cx), f(cz)))
        w('    components:')
        w('      - {class: MeshRenderer, size: [%s, 0.04, %s], material: mud, castShadows: false}' % ((f(length + 0.7), '0.7') if along_x else ('0.7', f(length + 0.7))))
for i, (kind, legs) in enumerate(STRETCHES, 1):
    w('  # Stretch %d: %s. It glows until its pipe is laid.' % (i, 'a straight pipe' if kind == 'Straight' else 'a bend'))
    w('  - name: Pipe%d' % i)
    if i > 1: w('    active: false')
    (x0, z0), (x1, z1) = legs[0]
    w('    transform: {position: [%s, %s, %s]}' % (f(x0), f(Y), f(z0)))
    w('    children:')
    for j, ((a0, b0), (a1, b1)) in enumerate(legs):
        cx, cz = (a0 + a1) / 2 - x0, (b0 + b1) / 2 - z0
        length = abs(a1 - a0) + abs(b1 - b0)
        rot = '[0, 0, 90]' if a1 != a0 else '[90, 0, 0]'
        w('      - name: Leg%d' % (j + 1))
        w('        transform: {position: [%s, 0, %s], rotation: %s}' % (f(cx), f(cz), rot))
        w('        components:')
        w('          - {class: MeshRenderer, shape: Cylinder, size: [0.34, %s, 0.34], material: marker}' % f(length))
    if kind == 'Bend':
        (a1, b1) = legs[0][1]
        w('      - name: Corner')
        w('        transform: {position: [%s, 0, %s]}' % (f(a1 - x0), f(b1 - z0)))
        w('        components:')
        w('          - {class: MeshRenderer, shape: Sphere, size: [0.34, 0.34, 0.34], material: marker}')
    w('      - name: Collar')
    w('        transform: {position: [0, 0, 0], rotation: %s}' % ('[0, 0, 90]' if legs[0][1][0] != x0 else '[90, 0, 0]'))
    w('        components:')
    w('          - {class: MeshRenderer, shape: Cylinder, size: [0.44, 0.14, 0.44], material: marker}')
w('''
  # The overlay: under the briefing and the level panels, above the trench.
  - name: PipesCanvas
    components:
      - class: RectTransform
      - {class: Canvas, sortOrder: 5}
    children:
      - name: Pipes
        active: false
        components:
          - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
        children:
          # Where each pipe goes: over its stretch of the trench on screen.
          - name: Stretches
            components:
              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
            children:''')
tray_index = {}
for i, (kind, legs) in enumerate(STRETCHES, 1):
    pts = [screen((a, Y, b)) for leg in legs for (a, b) in leg]
    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    wd, ht = max(max(xs) - min(xs) + 120, 200), max(max(ys) - min(ys) + 120, 170)
    slot = next(s for s in range(6) if TRAY[s] == kind and s not in tray_index.values())
    tray_index[i] = slot
    pipe = '/PipeTrench/Pipe%d' % i
    renderers = ['%s/Leg%d' % (pipe, j + 1) for j in range(len(legs))] + (['%s/Corner' % pipe] if kind == 'Bend' else []) + ['%s/Collar' % pipe]
    w('              - name: Stretch%d' % i)
    if i > 1: w('                active: false')
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [%d, %d], sizeDelta: [%d, %d]}' % (round(cx), round(cy), round(wd), round(ht)))
    w('                  - {class: Image, color: "#00000000"}')
    w('                  - class: PipeDrop')
    w('                    dragObj: /PipeTrench/PipesCanvas/Pipes/Tray/Slot%d/%s' % (slot + 1, kind))
    w('                    meshes: [%s]' % ', '.join(renderers))
    w('                    mats: [%s]' % ', '.join(['pipe-blue'] * (len(renderers) - 1) + ['dark-steel']))
    w('                    NextDropObj: %s' % ('../Stretch%d' % (i + 1) if i < 6 else '~'))
    w('                    NextTask: %s' % ('/PipeTrench/Pipe%d' % (i + 1) if i < 6 else '~'))
    w('                    Particle: /PipeTrench/Fountain/Water')
    w('                    Pipes: /PipeTrench/PipesCanvas/Pipes')
w('''          # The tray along the bottom: four straight pipes and two bends, mixed.
          - name: Tray
            components:
              - {class: RectTransform, anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [0, 85], sizeDelta: [940, 150]}
              - {class: Image, sprite: panel, color: "#b07a45"}
            children:''')
for s, kind in enumerate(TRAY):
    pic = 'pipe' if kind == 'Straight' else 'pipe_bend'
    w('              - name: Slot%d' % (s + 1))
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [%d, 0], sizeDelta: [130, 130]}' % (-375 + 150 * s))
    w('                  - {class: Image, sprite: circle, color: "#00000022", raycastTarget: false}')
    w('                children:')
    w('                  - name: %s' % kind)
    w('                    components:')
    w('                      - {class: RectTransform, sizeDelta: [130, 130]}')
    w('                      - {class: PipesDrag, Sprite: [Picture]}')
    w('                    children:')
    w('                      - name: Picture')
    w('                        components:')
    w('                          - {class: RectTransform, sizeDelta: [130, 130]}')
    w('                          - {class: Image, sprite: %s}' % pic)
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
open(os.path.join(ASSETS, 'templates', 'level_7.yaml'), 'w').write('\n'.join(out) + '\n')

# The goal: every pipe laid in the trench, blue with its steel collar, and the fountain running.
pic = ['''# Written by tools/level-data/level_7.py: change the script and run it again.
#
# Level 7's goal: all six pipes laid in the trench from the tank to the fountain, and the water
# springing up out of the fountain at the end, seen from where the player lays them.
objects:
  - template: building_site
    name: Site
  - template: level_7
    overrides:''']
p = pic.append
for i, (kind, legs) in enumerate(STRETCHES, 1):
    p('      - {object: Pipe%d, active: true}' % i)
    for part in ['Leg%d' % (j + 1) for j in range(len(legs))] + (['Corner'] if kind == 'Bend' else []):
        p('      - {object: Pipe%d/%s, components: [{class: MeshRenderer, material: pipe-blue}]}' % (i, part))
    p('      - {object: Pipe%d/Collar, components: [{class: MeshRenderer, material: dark-steel}]}' % i)
p('''      - {object: Fountain/Water, components: [{class: ParticleSystem, emitting: true}]}
  # The player's view, closer in: the pipes from the tank to the fountain fill the picture.
  - name: Camera
    transform: {position: [%s, %s, %s], rotation: [%s, 0, 0]}
    components:
      - {class: Camera, fieldOfView: %s, depth: 10}''' % (f(CAM[0]), f(CAM[1]), f(CAM[2]), f(PITCH), f(PICTURE_FOV)))
open(os.path.join(ASSETS, 'pictures', 'level-7-goal.yaml'), 'w').write('\n'.join(pic) + '\n')
