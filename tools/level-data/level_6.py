# Writes assets/templates/level_6.yaml: the brick wall, its pallet, the tray overlay; and
# assets/pictures/level-6-goal.yaml, the briefing's picture of the wall built.
# Run from anywhere: python3 tools/level-data/level_6.py
import os
ENDS = [3, 7, 12, 18, 24]          # the placements that finish a course
PER_ROW = 8
BRICK = [0.96, 0.44, 0.5]
def course_of(i):
    return next(k for k, e in enumerate(ENDS, 1) if i <= e)
def first_of(k):
    return (ENDS[k - 2] + 1) if k > 1 else 1
def x_of(k, slot):   # slot 0..7; even courses are set half a brick over, as bricks are laid
    return -3.5 + slot + (0.5 if k % 2 == 0 else 0.0)
def y_of(k):
    return round((k - 1) * 0.5 + 0.22, 2)
def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return s if s not in ('-0', '') else '0'

out = []
w = out.append
w('''# Written by tools/level-data/level_6.py: change the script and run it again.
#
# Level 6: the brick wall. The player drags bricks from the tray onto the wall, 24 of them, course
# by course; after the last brick of each course the rest of that course flies in from the pallet
# and the mortar goes on. The overlay (the tray, the wall's drop places, the stars) is a canvas of
# its own under the level, so that it and the wall it builds come and go with the level.
#
# The wall stands 6 m in front of its camera: five courses of eight bricks. The player lays the
# first 3 bricks of course 1, 4 of course 2, 5 of course 3 and 6 of courses 4 and 5 (from the left);
# the rest of each course waits on the pallet to the right. A yellow ghost marks every brick the
# player lays; it goes when the brick is in.
name: BrickWall
children:
  - name: BrickCamera
    transform: {position: [0.6, 2.1, -2.4], rotation: [7, 0, 0]}
    components:
      - {class: Camera, fieldOfView: 56, depth: 1}

  # The wall. Its bricks are drawn once laid; each carries its ghost (the marker of its place).
  - name: Wall
    transform: {position: [0, 0, 6]}
    children:
      - name: Footing
        transform: {position: [0.25, -0.05, 0]}
        components:
          - {class: MeshRenderer, size: [9, 0.1, 0.8], material: concrete}''')
place = 0
for k in range(1, 6):
    lay = ENDS[k - 1] - first_of(k) + 1
    w('      # Course %d: %d bricks from the tray, %d from the pallet.' % (k, lay, PER_ROW - lay))
    for slot in range(PER_ROW):
        if slot < lay:
            place += 1
            w('      - name: Brick%02d' % place)
            w('        transform: {position: [%s, %s, 0]}' % (f(x_of(k, slot)), f(y_of(k))))
            w('        components:')
            w('          - {class: MeshRenderer, enabled: false, size: [0.96, 0.44, 0.5], material: brick}')
            w('        children:')
            w('          - name: Marker')
            w('            components:')
            w('              - {class: MeshRenderer, size: [0.9, 0.38, 0.44], material: marker, castShadows: false}')
        else:
            w('      - {name: Course%dPlace%d, transform: {position: [%s, %s, 0]}}' % (k, slot - lay + 1, f(x_of(k, slot)), f(y_of(k))))
    w('      # Course %d\'s mortar: on top, and in its joints.' % k)
    w('      - name: Mortar%d' % k)
    w('        active: false')
    w('        transform: {position: [%s, %s, 0]}' % (f(0.5 if k % 2 == 0 else 0), f((k - 1) * 0.5 + 0.47)))
    w('        components:')
    w('          - {class: MeshRenderer, size: [8, 0.06, 0.5], material: concrete}')
    w('      - name: Joints%d' % k)
    w('        active: false')
    w('        transform: {position: [%s, %s, 0]}' % (f(0.5 if k % 2 == 0 else 0), f(y_of(k))))
    w('        components:')
    w('          - {class: MeshRenderer, size: [7.9, 0.4, 0.4], material: concrete}')
w('''
  # The pallet beside the wall: the bricks the courses are finished with, stacked crosswise.
  - name: Pallet
    transform: {position: [5.3, 0, 3.6]}
    components:
      - {class: MeshRenderer, size: [1.8, 0.16, 2.2], material: wood}
    children:''')
n = 0
for k in range(1, 6):
    lay = ENDS[k - 1] - first_of(k) + 1
    for j in range(PER_ROW - lay):
        rest, col = divmod(n, 3)
        layer, depth = divmod(rest, 2)
        w('      - name: Course%dBrick%d' % (k, j + 1))
        w('        transform: {position: [%s, %s, %s], rotation: [0, 90, 0]}' % (f(-0.58 + 0.58 * col), f(0.31 + 0.47 * (2 - layer)), f(0.52 - 1.04 * depth)))
        w('        components:')
        w('          - {class: MeshRenderer, size: [0.96, 0.44, 0.5], material: brick}')
        n += 1
w('''  - name: MortarTub
    transform: {position: [-4.3, 0.3, 4.4]}
    components:
      - {class: MeshRenderer, shape: Cylinder, size: [1.1, 0.6, 1.1], material: dark-steel}
    children:
      - name: Mortar
        transform: {position: [0, 0.31, 0]}
        components:
          - {class: MeshRenderer, shape: Cylinder, size: [0.95, 0.02, 0.95], material: concrete}

  # The overlay: under the briefing and the level panels, above the wall.
  - name: BricksCanvas
    components:
      - class: RectTransform
      - {class: Canvas, sortOrder: 5}
    children:
      - name: Bricks
        active: false
        components:
          - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
        children:
          # Where the bricks go: the wall on screen. While a brick is dragged the wall glows.
          - name: WallGlow
            active: false
            components:
              - {class: RectTransform, anchoredPosition: [WALLX, WALLY], sizeDelta: [WALLW, WALLH]}
              - {class: Image, sprite: panel, color: "#fff27a44", raycastTarget: false}
          # The places, one waiting at a time; the briefing's button brings them out.
          - name: Places
            active: false
            components:
              - {class: RectTransform, anchoredPosition: [WALLX, WALLY], sizeDelta: [WALLW, WALLH]}
            children:''')
for i in range(1, 25):
    k = course_of(i)
    end = i in ENDS
    w('              - name: Place%02d' % i)
    if i > 1: w('                active: false')
    w('                components:')
    w('                  - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}')
    w('                  - {class: Image, color: "#00000000"}')
    w('                  - class: DropZone')
    w('                    dragObj: /BrickWall/BricksCanvas/Bricks/Tray/Stack%02d/Brick' % i)
    w('                    meshes: []')
    w('                    mats: []')
    w('                    Pile3dObj: /BrickWall/Wall/Brick%02d/Marker' % i)
    w('                    NextDropObj: %s' % ('../Place%02d' % (i + 1) if i < 24 else '~'))
    if end:
        lay = ENDS[k - 1] - first_of(k) + 1
        w('                    BrickForWall1: [%s]' % ', '.join('/BrickWall/Pallet/Course%dBrick%d' % (k, j + 1) for j in range(PER_ROW - lay)))
        w('                    BricksAtPlace1: [%s]' % ', '.join('/BrickWall/Wall/Course%dPlace%d' % (k, j + 1) for j in range(PER_ROW - lay)))
    else:
        w('                    BrickForWall1: []')
        w('                    BricksAtPlace1: []')
    w('                    CementAtPlac1: /BrickWall/Wall/Mortar%d' % k)
    w('                    CementAtWall2: /BrickWall/Wall/Joints%d' % k)
    w('                    CanvasObjforwall2: /BrickWall/BricksCanvas/Bricks/Stars/Star%d/Gold' % min(k, 4))
    w('                    Bricks: /BrickWall/BricksCanvas/Bricks')
w('''          # A star for each course the player finishes.
          - name: Stars
            components:
              - {class: RectTransform, anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -60], sizeDelta: [360, 80]}
            children:''')
for s in range(1, 5):
    w('              - name: Star%d' % s)
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [%d, 0], sizeDelta: [76, 76]}' % (-135 + 90 * (s - 1)))
    w('                  - {class: Image, sprite: star, color: "#00000040", raycastTarget: false}')
    w('                children:')
    w('                  - name: Gold')
    w('                    active: false')
    w('                    components:')
    w('                      - {class: RectTransform, sizeDelta: [76, 76]}')
    w('                      - {class: Image, sprite: star, color: "#ffc21a", raycastTarget: false}')
w('''          # The tray, bottom left: a pile of bricks, the top one ready to be picked up.
          - name: Tray
            components:
              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [190, 130], sizeDelta: [300, 200]}
              - {class: Image, sprite: panel, color: "#b07a45"}
            children:
              - name: PileBack
                components:
                  - {class: RectTransform, anchoredPosition: [-50, -30], sizeDelta: [130, 130]}
                  - {class: Image, sprite: brick, raycastTarget: false}
              - name: PileFront
                components:
                  - {class: RectTransform, anchoredPosition: [50, -30], sizeDelta: [130, 130]}
                  - {class: Image, sprite: brick, raycastTarget: false}''')
for i in range(24, 0, -1):
    w('              - name: Stack%02d' % i)
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [0, 20], sizeDelta: [170, 170]}')
    w('                children:')
    w('                  - name: Brick')
    w('                    components:')
    w('                      - {class: RectTransform, sizeDelta: [170, 170]}')
    w('                      - {class: Draggable, Sprite: [Picture], Tutorail: /BrickWall/BricksCanvas/Bricks/Hint, Pile: /BrickWall/BricksCanvas/Bricks/WallGlow}')
    w('                    children:')
    w('                      - name: Picture')
    w('                        components:')
    w('                          - {class: RectTransform, sizeDelta: [170, 170]}')
    w('                          - {class: Image, sprite: brick}')
w('''          # How to play: a hand on the brick, and an arrow up at the next place in the wall, under its
          # ghost. It goes at the first drag, and comes back with the briefing.
          - name: Hint
            active: false
            components:
              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [250, 150], sizeDelta: [10, 10]}
            children:
              - name: Arrow
                components:
                  - {class: RectTransform, anchoredPosition: [40, 170], sizeDelta: [130, 130]}
                  - {class: Image, sprite: arrow_up, color: "#ffe14d", raycastTarget: false}
                  - class: HintAtNext
                    places: [PLACES]
                    offset: [0, -90, 0]
              - name: Hand
                components:
                  - {class: RectTransform, anchoredPosition: [30, -40], sizeDelta: [110, 110]}
                  - {class: Image, sprite: hand, raycastTarget: false}''')
text = '\n'.join(out) + '\n'
wall = dict(WALLX='-40', WALLY='30', WALLW='820', WALLH='300')
for k, v in wall.items(): text = text.replace(k, v)
text = text.replace('PLACES', ', '.join('/BrickWall/Wall/Brick%02d/Marker' % i for i in range(1, 25)))
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
open(os.path.join(ASSETS, 'templates', 'level_6.yaml'), 'w').write(text)

# The goal: every brick in, the pallet's bricks in their places, the mortar on every course.
WALL_Z, PALLET = 6, (5.3, 0, 3.6)
pic = ['''# Written by tools/level-data/level_6.py: change the script and run it again.
#
# Level 6's goal: the brick wall built, all five courses of it with their mortar, seen from where
# the player builds it; the pallet beside it is empty.
objects:
  - template: building_site
    name: Site
  - template: level_6
    overrides:''']
p = pic.append
for i in range(1, 25):
    p('      - {object: Wall/Brick%02d, components: [{class: MeshRenderer, enabled: true}]}' % i)
    p('      - {object: Wall/Brick%02d/Marker, active: false}' % i)
for k in range(1, 6):
    lay = ENDS[k - 1] - first_of(k) + 1
    for j in range(PER_ROW - lay):
        x, y, z = x_of(k, lay + j) - PALLET[0], y_of(k) - PALLET[1], WALL_Z - PALLET[2]
        p('      - {object: Pallet/Course%dBrick%d, transform: {position: [%s, %s, %s], rotation: [0, 0, 0]}}' % (k, j + 1, f(x), f(y), f(z)))
    p('      - {object: Wall/Mortar%d, active: true}' % k)
    p('      - {object: Wall/Joints%d, active: true}' % k)
p('''  - name: Camera
    transform: {position: [0.6, 2.2, 0.6], rotation: [10, 0, 0]}
    components:
      - {class: Camera, fieldOfView: 56, depth: 10}''')
open(os.path.join(ASSETS, 'pictures', 'level-6-goal.yaml'), 'w').write('\n'.join(pic) + '\n')
