# Writes assets/templates/level_4_site.yaml: the old building is made of many pieces, so they are
# generated rather than typed. Also writes assets/pictures/level-4-goal.yaml, the briefing's
# picture of the building knocked down.
B = 0.5            # block size
NX, NZ, LAYERS = 8, 6, 7
CX, CZ = 0.0, 10.0  # building centre
PLINTH = 0.4
def blocks():
    out = []
    n = 0
    for layer in range(LAYERS):
        y = PLINTH + B / 2 + layer * B
        for ix in range(NX):
            for iz in range(NZ):
                if 0 < ix < NX - 1 and 0 < iz < NZ - 1:
                    continue  # hollow inside
                # A doorway in the front wall, two blocks wide and two high.
                if iz == 0 and ix in (3, 4) and layer < 2:
                    continue
                x = CX + (ix - (NX - 1) / 2) * B
                z = CZ + (iz - (NZ - 1) / 2) * B
                n += 1
                mat = "brick" if (layer + ix + iz) % 5 else "concrete"
                out.append(f"      - {{name: Piece{n}, tag: Particles, transform: {{position: [{x:.2f}, {y:.2f}, {z:.2f}]}}, components: [{{class: MeshRenderer, shape: Box, size: [{B*0.98:.2f}, {B*0.98:.2f}, {B*0.98:.2f}], material: {mat}}}, {{class: BoxCollider, size: [{B*0.98:.2f}, {B*0.98:.2f}, {B*0.98:.2f}], friction: 0.5}}, {{class: RigidBody, mass: 30, angularDrag: 0.3}}]}}")
    return out, n
def roof():
    out = []
    y = PLINTH + LAYERS * B + 0.1
    n = 0
    for ix in range(2):
        for iz in range(2):
            x = CX + (ix - 0.5) * (NX * B / 2)
            z = CZ + (iz - 0.5) * (NZ * B / 2)
            n += 1
            sx, sz = NX * B / 2 - 0.04, NZ * B / 2 - 0.04
            out.append(f"      - {{name: Roof{n}, tag: Particles2, transform: {{position: [{x:.2f}, {y:.2f}, {z:.2f}]}}, components: [{{class: MeshRenderer, shape: Box, size: [{sx:.2f}, 0.2, {sz:.2f}], material: roof-tile}}, {{class: BoxCollider, size: [{sx:.2f}, 0.2, {sz:.2f}], friction: 0.5}}, {{class: RigidBody, mass: 40, angularDrag: 0.3}}]}}")
    return out
def road_trucks():
    # Two dump trucks, the second further back, on their way to the road's far end.
    out = []
    for n, (start, x) in enumerate([("Start", -40), ("Start2", -70)], 1):
        out.append(f"""  - name: RoadTruck{n}
    transform: {{position: [{x}, 0, -8], rotation: [0, 90, 0]}}
    components:
      - {{class: PathMover, waypoints: [../RoadPath/{start}, ../RoadPath/End], speed: 5, loop: false}}
    children:
      - template: dump_truck
        name: DumpTruck
      - name: Eyes
        transform: {{position: [0, 1.3, 3.7]}}
        components:
          - {{class: Mission4AI, Truck: ..}}""")
    return out
pieces, count = blocks()
W, D = NX * B, NZ * B
plinth = []
for name, x, z, sx, sz in [("PlinthFront", CX, CZ - (D - B) / 2, W, B), ("PlinthBack", CX, CZ + (D - B) / 2, W, B),
                           ("PlinthLeft", CX - (W - B) / 2, CZ, B, D - 2 * B), ("PlinthRight", CX + (W - B) / 2, CZ, B, D - 2 * B)]:
    plinth.append(f"      - {{name: {name}, transform: {{position: [{x:.2f}, {PLINTH/2:.2f}, {z:.2f}]}}, components: [{{class: MeshRenderer, shape: Box, size: [{sx:.2f}, {PLINTH:.2f}, {sz:.2f}], material: concrete}}, {{class: BoxCollider, size: [{sx:.2f}, {PLINTH:.2f}, {sz:.2f}]}}]}}")
t = f'''# The demolition level: the cutter excavator in front of an old building of {count} loose pieces
# (tag "Particles") under a roof of four slabs ("Particles2"), standing on a low footing. Pieces
# knocked down to the ground fall into the collection zone around and inside the footing, which
# stops them and counts them; the 108th completes the level. Dump trucks run along the site road
# behind, stopping for the cutter, and leave the site at the road's far end, where whatever comes
# is put out of sight. This file is written by tools/level_4_building.py.
#
#   ExcavatorCutter             the player's machine (Chassis tagged "Player")
#   Worker                      the worker who follows it
#   Building                    the footing, the pieces and the roof
#   FootingStop                 what keeps the cutter's tracks out of the building
#   Zone                        the collection zone (the pieces' trigger and the roof's)
#   Road                        the site road, its trucks on their paths, and its far end
#   Camera                      the player's view
name: Level4Site
children:
  - name: GroundCollider
    transform: {{position: [0, -0.5, 0]}}
    components:
      - {{class: BoxCollider, size: [300, 1, 300]}}
  - name: Lot
    transform: {{position: [0, 0.02, 7]}}
    components:
      - {{class: MeshRenderer, shape: Box, size: [16, 0.04, 16], material: sand, castShadows: false}}

  # The cutter's tracks and body are on layer 8, which alone meets the footing's stop (layer 9).
  - template: excavator_cutter
    name: ExcavatorCutter
    overrides:
      - object: Chassis
        layer: 8
  # A worker who walks after the cutter and stays beside it, and steps out of its way.
  - template: site_worker
    name: Worker
    transform: {{position: [3, 0, 4]}}
    overrides:
      - components:
          - {{class: PlayerFollower, targetPlayer: ../ExcavatorCutter/Chassis}}
          - {{class: StepAside, machine: ../ExcavatorCutter/Chassis}}

  - name: Building
    children:
{chr(10).join(plinth)}
{chr(10).join(pieces)}
{chr(10).join(roof())}

  # Where the cutter's tracks stop, a metre short of the footing all round and lower than
  # the jaws ever need to go, so that the machine works the building from outside and never
  # drives into it. Only the machine meets it: the pieces and the worker pass through.
  - name: FootingStop
    layer: 9
    transform: {{position: [{CX}, 0.15, {CZ}]}}
    components:
      - {{class: BoxCollider, size: [{W + 2:.2f}, 0.3, {D + 2:.2f}]}}
      - {{class: PhysicsSettings, ignoredLayerPairs: ["9 0", "9 9"]}}

  # Ground level around and inside the footing, below its top: only a piece that has come down
  # reaches it.
  - name: Zone
    transform: {{position: [{CX}, 0.15, {CZ}]}}
    components:
      - {{class: BoxCollider, isTrigger: true, size: [14, 0.3, 14]}}
      - class: RemovoPartsCollider
      - class: RemoveParticles2

  - name: Road
    transform: {{position: [0, 0.03, -9]}}
    components:
      - {{class: MeshRenderer, shape: Box, size: [90, 0.04, 7], material: asphalt, castShadows: false}}
{chr(10).join(road_trucks())}
  - name: RoadPath
    children:
      - {{name: Start, transform: {{position: [-40, 0, -8]}}}}
      - {{name: Start2, transform: {{position: [-70, 0, -8]}}}}
      - {{name: End, transform: {{position: [60, 0, -8]}}}}
  # The road's far end, well away from the building and the cutter: the trucks leave here.
  - name: RoadEnd
    transform: {{position: [56, 1.5, -8]}}
    components:
      - {{class: BoxCollider, isTrigger: true, size: [4, 3, 8]}}
      - class: Hide
  # The truck that brought the cutter, gone when the work starts.
  - template: dump_truck
    name: OldTruck
    transform: {{position: [-8, 0, -2]}}

  # Turned past the cutter and looking down on it, so that the machine stands between the sticks,
  # clear of the right-hand one, with the building beside it.
  - name: Camera
    transform: {{position: [-13, 8, 3], rotation: [28, 82, 0]}}
    components:
      - {{class: Camera, fieldOfView: 60, depth: 1}}
'''
open('assets/templates/level_4_site.yaml', 'w').write(t)

def heap():
    # The building's own pieces let fall onto the footing in a mound, each turned its own way; the
    # picture's second of play lets them tumble and come to rest.
    spots = []
    k = 0
    while len(spots) < count:
        y, r = 0.6 + 0.6 * k, 2.7 - 0.45 * k
        steps = max(1, int(r / 0.6))
        for ix in range(-steps, steps + 1):
            for iz in range(-steps, steps + 1):
                x, z = ix * 0.6 + 0.15 * (k % 2), iz * 0.6
                if x * x + z * z <= r * r and len(spots) < count: spots.append((CX + x, y, CZ + z))
        k += 1
    out = []
    for n, (x, y, z) in enumerate(spots, 1):
        turn = [(n * 37) % 90, (n * 53) % 90, (n * 71) % 90]
        out.append(f"      - {{object: Building/Piece{n}, transform: {{position: [{x:.2f}, {y:.2f}, {z:.2f}], rotation: {turn}}}}}")
    top = 0.6 + 0.6 * k
    for n, (x, z, tilt) in enumerate([(-1.2, 8.6, [20, 0, 12]), (1.3, 8.9, [-15, 30, 18]), (-1.0, 11.3, [12, 60, -20]), (1.4, 11.2, [-22, 10, -10])], 1):
        out.append(f"      - {{object: Building/Roof{n}, transform: {{position: [{x}, {top:.2f}, {z}], rotation: {tilt}}}}}")
    return out
picture = f'''# Written by tools/level_4_building.py: change the script and run it again.
#
# Level 4's goal: the old building knocked down, its pieces and roof slabs in a heap on its footing,
# the cutter excavator beside it with its work done, seen from over its shoulder as the player
# works. The old truck has gone, as it does when the work starts.
objects:
  - template: building_site
    name: Site
  - template: level_4_site
    overrides:
      # Nothing counts the fallen pieces here: there is no level to complete.
      - {{object: Zone, active: false}}
      - {{object: OldTruck, active: false}}
{chr(10).join(heap())}
  - name: Camera
    transform: {{position: [-9, 6.5, 4], rotation: [24, 62, 0]}}
    components:
      - {{class: Camera, fieldOfView: 55, depth: 10}}
'''
open('assets/pictures/level-4-goal.yaml', 'w').write(picture)
print(count)
