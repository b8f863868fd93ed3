# Writes the painting level: assets/templates/level_8.yaml, the wall camera's animator
# (assets/animators/WallCamera.yaml) and its swing (assets/animations/WallCameraSwing.yaml).
# Run from anywhere: python3 tools/level-data/level_8.py
import sys, os
ROWS, COLS, CELL = 17, 24, 0.25
LEFT = -COLS * CELL / 2          # -3
BOTTOM = 0.3
WALL_Z = 6.0
def f(v):
    s = ('%.3f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s
out = []; w = out.append
w('''# Written by tools/level-data/level_8.py: change the script and run it again.
#
# Level 8: painting. The old wall is grey; the robot arm holds a paint roller against it, and
# wherever the roller goes the grey comes off and the new paint shows: yellow, or the colour of the
# paint pot last lifted from the shelf. The wall is 408 cells of
# grey, 24 across and 17 up; each goes at the roller's touch. At 204 the wall camera starts to move
# round, 2 s after the last cell the level is done. A small brush above the roller wipes the spots
# off the trim above the wall; sweets stuck on the pillars at the sides can be picked off with a
# finger (they spring back, without their blob of paint); the tray holds the paint pots to put on
# their marks and a brush to play with. The roller reaches every cell: the arm's box runs 3 m to
# each side and from 0.6 m to 4.3 m up, its reach is 4 m around the middle of the wall, and the
# roller is 1.1 m tall. Nothing else that counts stands on the cells.
name: PaintWall
children:
  - name: WallCamera
    transform: {position: [0, 2.5, -3.4], rotation: [4, 0, 0]}
    components:
      - {class: Camera, fieldOfView: 52, depth: 1}
      - {class: Animator, enabled: false, controller: WallCamera}

  - name: Wall
    transform: {position: [0, 0, %s]}
    children:
      - name: NewPaint
        transform: {position: [0, %s, 0.06]}
        components:
          - {class: MeshRenderer, size: [%s, %s, 0.1], material: machine-yellow}
      - name: Trim
        transform: {position: [0, %s, 0.06]}
        components:
          - {class: MeshRenderer, size: [%s, 0.5, 0.14], material: steel}''' % (f(WALL_Z), f(BOTTOM + ROWS * CELL / 2), f(COLS * CELL), f(ROWS * CELL), f(BOTTOM + ROWS * CELL + 0.25), f(COLS * CELL + 0.8)))
for side, x in (('Left', LEFT - 0.35), ('Right', -LEFT + 0.35)):
    w('      - name: Pillar%s' % side)
    w('        transform: {position: [%s, 2.4, 0.06]}' % f(x))
    w('        components:')
    w('          - {class: MeshRenderer, size: [0.7, 4.8, 0.3], material: concrete}')
w('      # The spots on the trim, for the small brush.')
for i, x in enumerate([-2.4, -0.8, 0.8, 2.4], 1):
    w('      - name: Spot%d' % i)
    w('        transform: {position: [%s, %s, -0.04]}' % (f(x), f(BOTTOM + ROWS * CELL + 0.25)))
    w('        components:')
    w('          - {class: MeshRenderer, shape: Cylinder, size: [0.3, 0.03, 0.3], material: mud, castShadows: false}')
    w('          - {class: BoxCollider, isTrigger: true, size: [0.3, 0.3, 0.3]}')
    w('          - class: ShowPaint2')
w('      # Sweets stuck on the pillars, away from the cells; each with a blob of paint.')
for i, (x, y) in enumerate([(LEFT - 0.35, 1.4), (LEFT - 0.35, 3.2), (-LEFT + 0.35, 2.2)], 1):
    w('      - name: Sweet%d' % i)
    w('        transform: {position: [%s, %s, -0.2]}' % (f(x), f(y)))
    w('        components:')
    w('          - {class: MeshRenderer, shape: Sphere, size: [0.36, 0.36, 0.36], material: %s}' % ['paint-red', 'sky-blue', 'paint-green'][i - 1])
    w('          - {class: SphereCollider, radius: 0.2}')
    w('          - {class: Candy, M: highlight, Paint: Blob}')
    w('        children:')
    w('          - name: Blob')
    w('            transform: {position: [0.06, 0.12, -0.16]}')
    w('            components:')
    w('              - {class: MeshRenderer, shape: Sphere, size: [0.16, 0.1, 0.08], material: white, castShadows: false}')
w('      # The old grey wall, cell by cell from the bottom left.')
w('      - name: Cells')
w('        transform: {position: [0, 0, -0.02]}')
w('        children:')
for r in range(ROWS):
    for c in range(COLS):
        w('          - name: Cell%02d_%02d' % (r + 1, c + 1))
        w('            transform: {position: [%s, %s, 0]}' % (f(LEFT + (c + 0.5) * CELL), f(BOTTOM + (r + 0.5) * CELL)))
        w('            components:')
        w('              - {class: MeshRenderer, size: [0.25, 0.25, 0.04], material: concrete, castShadows: false}')
        w('              - {class: BoxCollider, isTrigger: true, size: [0.25, 0.25, 0.08]}')
        w('              - class: ShowPaint')
w('''
  # The robot arm stands between the camera and the wall. Its frame is turned so that the hand's
  # local z runs across the wall (the stick right takes it right), y up, and x towards the wall.
  - name: Robot
    transform: {position: [0, 0, 3.2]}
    components:
      - {class: MeshRenderer, shape: RoundedBox, size: [1.2, 0.7, 1.2], radius: 0.12, material: machine-orange}
    children:
      - name: Frame
        transform: {rotation: [0, -90, 0]}
        components:
          - class: RobotArmControl
            hand: Hand
            point: Reach
            Left: 3.0
            Right: -3.0
            Up: 4.3
            Down: 0.6
            Front: 2.56
            Back: 1.8
            speed: 0.05
            radius: 4
            leftright: ArmLR
            updown: ArmUD
            forback: ArmFB
          - {class: KeyAxisBinding, axis: ArmLR, negativeKey: Left, positiveKey: Right, controls: [/PaintWall/PaintCanvas/Paint/MoveStick]}
          - {class: KeyAxisBinding, axis: ArmUD, negativeKey: Down, positiveKey: Up, controls: [/PaintWall/PaintCanvas/Paint/MoveStick]}
          - {class: KeyAxisBinding, axis: ArmFB, negativeKey: S, positiveKey: W, controls: [/PaintWall/PaintCanvas/Paint/MoveStick]}
        children:
          - {name: Reach, transform: {position: [2.56, 2.45, 0]}}
          # The hand starts at the bottom left of the wall, the roller on it.
          - name: Hand
            transform: {position: [2.56, 0.6, 3.0]}
            children:
              - name: Arm
                transform: {position: [-1.3, -0.3, 0]}
                components:
                  - {class: MeshRenderer, size: [2.4, 0.16, 0.16], material: machine-yellow}
              # The roller's colour is the new paint's: yellow, or the colour of the pot last lifted.
              - name: Roller
                tag: Brush
                transform: {rotation: [0, 90, 0]}
                components:
                  - {class: MeshRenderer, shape: Cylinder, size: [0.26, 1.1, 0.26], material: machine-yellow}
                  - {class: RigidBody, isKinematic: true, useGravity: false}
                  - {class: BoxCollider, size: [0.26, 1.1, 0.4]}
              - name: SmallBrush
                tag: Brush2
                transform: {position: [0, 0.6, 0], rotation: [0, 90, 0]}
                components:
                  - {class: MeshRenderer, size: [0.14, 0.24, 0.2], material: wood}
                  - {class: RigidBody, isKinematic: true, useGravity: false}
                  - {class: BoxCollider, size: [0.2, 0.3, 0.4]}

  # The overlay: the arm's sticks and the paint tray, brought out by the briefing's button.
  - name: PaintCanvas
    components:
      - class: RectTransform
      - {class: Canvas, sortOrder: 5}
    children:
      - name: Paint
        active: false
        components:
          - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
        children:
          # The stick takes the roller across and up the wall (W and S on a keyboard take it to and
          # from the wall; it starts against it).
          - template: machine_stick
            name: MoveStick
            overrides:
              - components:
                  - {class: TouchJoystick, horizontalAxis: ArmLR, verticalAxis: ArmUD}
          # The tray: three pots to put on the marks of their colour, and a brush to play with.
          - name: Tray
            components:
              - {class: RectTransform, anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [-20, 80], sizeDelta: [560, 140]}
              - {class: Image, sprite: panel, color: "#b07a45"}
            children:''')
POTS = [('Red', '#ec3b44'), ('Blue', '#3d8bff'), ('Green', '#3fcf5e')]
# What each pot puts on the wall once it is lifted.
PAINT = {'Red': 'paint-red', 'Blue': 'pipe-blue', 'Green': 'paint-green'}
for i, (name, colour) in enumerate(POTS):
    w('              - name: %sMark' % name)
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [%d, 0], sizeDelta: [110, 110]}' % (-200 + 130 * i + 0))
    w('                  - {class: Image, sprite: circle, color: "%sb0"}' % colour)
    w('                  - {class: PaintDrop, dragObj: ../../Shelf/%sPot}' % name)
w('''              # A dab of each colour on the brush's side, from the moment its pot is lifted; from then
              # on the roller paints in that colour.
              - name: Dabs
                components:
                  - {class: RectTransform, anchoredPosition: [205, 45], sizeDelta: [120, 40]}
                children:''')
for i, (name, colour) in enumerate(POTS):
    w('                  - name: %sDab' % name)
    w('                    active: false')
    w('                    components:')
    w('                      - {class: RectTransform, anchoredPosition: [%d, 0], sizeDelta: [34, 34]}' % (-40 + 40 * i))
    w('                      - {class: Image, sprite: circle, color: "%s", raycastTarget: false}' % colour)
    w('                      - {class: PaintColour, colour: %s, painted: [/PaintWall/Robot/Frame/Hand/Roller, /PaintWall/Wall/NewPaint]}' % PAINT[name])
w('''              - name: Brush
                components:
                  - {class: RectTransform, anchoredPosition: [205, 0], sizeDelta: [110, 110]}
                  - {class: Brush, Sprite: [Picture]}
                children:
                  - name: Picture
                    components:
                      - {class: RectTransform, sizeDelta: [110, 110]}
                      - {class: Image, sprite: brush}
          # The pots stand on a shelf at the right, mixed up.
          - name: Shelf
            components:
              - {class: RectTransform, anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-180, 150], sizeDelta: [330, 240]}
              - {class: Image, sprite: panel, color: "#ffffff55"}
            children:''')
for j, (name, colour) in enumerate([POTS[2], POTS[0], POTS[1]]):
    w('              - name: %sPot' % name)
    w('                components:')
    w('                  - {class: RectTransform, anchoredPosition: [%d, %d], sizeDelta: [100, 100]}' % ([-95, 95, 0][j], [55, 55, -55][j]))
    w('                  - {class: Draggable, Sprite: [Picture], Tutorail: /PaintWall/PaintCanvas/Paint/StickHint, Pile: /PaintWall/PaintCanvas/Paint/Tray/Dabs/%sDab}' % name)
    w('                children:')
    w('                  - name: Picture')
    w('                    components:')
    w('                      - {class: RectTransform, sizeDelta: [100, 100]}')
    w('                      - {class: Image, sprite: paint_pot, color: "%s"}' % colour)
w('''          # How to play: a hand on the stick that moves the roller, and an arrow up to the wall. It
          # goes once the stick (or its keys) moves the roller, or at the first pot lifted.
          - name: StickHint
            components:
              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [190, 190], sizeDelta: [10, 10]}
              - {class: HintUntilMoved, axes: [ArmLR, ArmUD]}
            children:
              - name: Arrow
                components:
                  - {class: RectTransform, anchoredPosition: [0, 215], sizeDelta: [120, 120]}
                  - {class: Image, sprite: arrow_up, color: "#ffe14d", raycastTarget: false}
              - name: Hand
                components:
                  - {class: RectTransform, anchoredPosition: [30, -40], sizeDelta: [110, 110]}
                  - {class: Image, sprite: hand, raycastTarget: false}
      # The driving levels' touch controls would sit here; the robot arm brings its own sticks.
      - name: Touch
        components:
          - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}''')
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
open(os.path.join(root, 'templates', 'level_8.yaml'), 'w').write('\n'.join(out) + '\n')
os.makedirs(os.path.join(root, 'animators'), exist_ok=True)
open(os.path.join(root, 'animators', 'WallCamera.yaml'), 'w').write('''# The painting level's camera: still until half the wall is painted, then it swings round to
# the right of the wall once, to show the new paint from the side.
parameters: {}
default: Swing
states:
  - {name: Swing, clip: WallCameraSwing}
''')
open(os.path.join(root, 'animations', 'WallCameraSwing.yaml'), 'w').write('''# The wall camera's swing: from in front of the wall to its right and a little closer, in 6 s.
length: 6
curves:
  - property: position
    keys:
      - [0, 0, 2.5, -3.4]
      - [6, 2.2, 2.4, -2.6]
  - property: rotation
    keys:
      - [0, 4, 0, 0]
      - [6, 4, -14, 0]
''')
