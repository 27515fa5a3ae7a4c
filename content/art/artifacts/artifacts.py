"""The artifacts of the time machine: an icon of its own for each, kept in the bundle "artifacts", and the faceless
relic that stands in for one whose picture has not arrived."""

INK = 'stroke="#0b0f24" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
GRADIENTS = {
    "Gold": ("#fff1a6", "#d98a12"), "Brass": ("#ffe08a", "#a8620c"), "Steel": ("#e4ecf7", "#6f7e99"),
    "Iron": ("#9aa6bd", "#3b4660"), "Leather": ("#d99a5c", "#7a4220"), "Ruby": ("#ff9bbd", "#c8185a"),
    "Jade": ("#9ff5cf", "#1c9a6c"), "Sky": ("#a9ecff", "#2a86d8"), "Violet": ("#e0ccff", "#7444d8"),
    "Glass": ("#e8f8ff", "#7fb8e0"), "Sand": ("#ffe9b0", "#e0a040"), "Storm": ("#5a6fb0", "#1a2250"),
    "Copper": ("#ffc08a", "#b4532a"), "Rose": ("#ffd0dc", "#e06a8c"),
}


def grad(name):
    return f'fill="url(#{name})" {INK}'


def shine(d):
    return f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="4" stroke-linecap="round"/>'


def badge(colour, emblem):
    """A city's badge: a shield on a ribbon, with the city's sign."""
    return (f'<path d="M40 92l-10 28 16-8 8 14 8-30z" {grad("Ruby")}/><path d="M88 92l10 28-16-8-8 14-8-30z" {grad("Ruby")}/>'
            f'<path d="M64 8l44 14v34q0 34-44 56q-44-22-44-56V22z" {grad("Gold")}/>'
            f'<path d="M64 20l32 10v26q0 24-32 42q-32-18-32-42V30z" fill="{colour}" {INK}/>'
            f'{emblem}{shine("M30 28v20")}')


TOKYO = '<path d="M64 34l4 12h12l-10 8 4 12-10-8-10 8 4-12-10-8h12z" fill="#fff"/>'
LONDON = '<path d="M58 72V44h12v28M54 44h20l-10-12z" fill="#fff"/><circle cx="64" cy="52" r="4" fill="#1a2250"/>'
SYDNEY = '<path d="M42 70q10-28 22-30q-4 14-2 30zM58 70q10-30 26-28q-8 14-6 28z" fill="#fff"/>'
ARIZONA = '<path d="M60 74V40q0-6 6-6t6 6v34M52 58V48q0-4 4-4v14zM80 54V44q0-4-4-4" fill="#fff" stroke="#fff" stroke-width="4"/>'
NEWYORK = '<path d="M50 74V50h8V38h12v-8h4v8h4v36z" fill="#fff"/>'


ARTIFACTS = {
    "Artifact_19_Tokyobadge": badge("#d8264f", TOKYO),
    "Artifact_09_LondonBadge": badge("#2a4ea8", LONDON),
    "Artifact_10_SydneyBadge": badge("#1c9ab0", SYDNEY),
    "Artifact_11_ArizonaBadge": badge("#d0602a", ARIZONA),
    "Artifact_12_NewyorkBadge": badge("#4a3aa8", NEWYORK),
    # A drawstring purse with a coin peeking out.
    "Artifact_01_LuckyPurse": (
        f'<circle cx="84" cy="30" r="14" {grad("Gold")}/><path d="M78 30h12" stroke="#a8620c" stroke-width="4"/>'
        f'<path d="M44 44q20 8 40 0l4 8q20 20 14 44q-6 22-38 22t-38-22q-6-24 14-44z" {grad("Jade")}/>'
        f'<path d="M42 50q22 10 44 0" fill="none" stroke="#ffc23d" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M64 66l5 10 11 2-8 8 2 11-10-5-10 5 2-11-8-8 11-2z" fill="#fff6c0" {INK}/>{shine("M34 84q0 12 10 20")}'),
    # Flying goggles on a strap.
    "Artifact_02_PilotGoggles": (
        f'<path d="M8 62q56-22 112 0" fill="none" stroke="#0b0f24" stroke-width="14"/>'
        f'<path d="M8 62q56-22 112 0" fill="none" stroke="#7a4220" stroke-width="8"/>'
        f'<circle cx="40" cy="66" r="24" {grad("Brass")}/><circle cx="88" cy="66" r="24" {grad("Brass")}/>'
        f'<circle cx="40" cy="66" r="16" {grad("Sky")}/><circle cx="88" cy="66" r="16" {grad("Sky")}/>'
        f'<path d="M58 62q6-6 12 0" fill="none" {INK}/>{shine("M32 58q4-6 10-6")}{shine("M80 58q4-6 10-6")}'),
    # A barbed harpoon head on its shaft.
    "Artifact_03_Harpoon": (
        f'<path d="M22 118L86 40" stroke="#0b0f24" stroke-width="13" stroke-linecap="round"/>'
        f'<path d="M22 118L86 40" stroke="#b0773c" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M80 30l36-22-14 40-10-4-6 16-10-8 12-10z" {grad("Steel")}/>'
        f'<path d="M36 96l12 10M48 82l12 10" stroke="#0b0f24" stroke-width="5"/>{shine("M96 20l10-6")}'),
    # A whistle on a lanyard.
    "Artifact_04_DrillWhistle": (
        f'<path d="M26 20q-10 40 22 56" fill="none" stroke="#0b0f24" stroke-width="9"/>'
        f'<path d="M26 20q-10 40 22 56" fill="none" stroke="#ff3d7f" stroke-width="5"/>'
        f'<path d="M40 64h48q22 0 22 22t-22 22q-22 0-26-18H40z" {grad("Steel")}/>'
        f'<circle cx="88" cy="86" r="9" fill="#0b0f24"/><path d="M40 64v26" {INK}/>'
        f'<path d="M100 40l8-10M86 36l2-12M112 54l12-4" stroke="#ffc23d" stroke-width="5" stroke-linecap="round"/>'
        f'{shine("M50 72h30")}'),
    # One link of a tank's track, with its pins.
    "Artifact_05_TreadLink": (
        f'<path d="M16 44h96l-8 40H24z" {grad("Iron")}/><path d="M28 52h72l-4 24H32z" fill="#2a3148" {INK}/>'
        f'<path d="M40 52v24M56 52v24M72 52v24M88 52v24" stroke="#6f7e99" stroke-width="6"/>'
        f'<circle cx="14" cy="64" r="9" {grad("Steel")}/><circle cx="114" cy="64" r="9" {grad("Steel")}/>'
        f'<path d="M22 92l10 12h64l10-12" fill="none" stroke="#ffc23d" stroke-width="5" stroke-linecap="round"/>'
        f'{shine("M24 48h80")}'),
    # A radar dish on its mast, beaming.
    "Artifact_06_RadarDish": (
        f'<path d="M56 80l-14 40h44l-14-40z" {grad("Iron")}/>'
        f'<path d="M20 40q8 48 64 44q12-2 18-8z" {grad("Steel")}/><path d="M40 52l30 18" {INK}/>'
        f'<circle cx="72" cy="70" r="6" fill="#ff3d7f" {INK}/>'
        f'<path d="M82 34q14 0 20 14M90 20q24 2 30 28" fill="none" stroke="#39d5ff" stroke-width="5" stroke-linecap="round"/>'
        f'{shine("M28 50q6 18 22 26")}'),
    # A spotter's lens in a brass rim, with crosshairs.
    "Artifact_07_SpotterLens": (
        f'<path d="M82 82l30 30" stroke="#0b0f24" stroke-width="18" stroke-linecap="round"/>'
        f'<path d="M82 82l30 30" stroke="#7a4220" stroke-width="11" stroke-linecap="round"/>'
        f'<circle cx="54" cy="54" r="40" {grad("Brass")}/><circle cx="54" cy="54" r="30" {grad("Glass")}/>'
        f'<path d="M54 28v52M28 54h52" stroke="#ff3d7f" stroke-width="3"/><circle cx="54" cy="54" r="10" fill="none" stroke="#ff3d7f" stroke-width="3"/>'
        f'{shine("M36 40q6-8 16-10")}'),
    # A ship's anchor, trailing its chain.
    "Artifact_08_AnchorChain": (
        f'<path d="M64 22v80M40 40h48" stroke="#0b0f24" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M64 22v80M40 40h48" stroke="#9aa6bd" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M18 72q4 40 46 40t46-40l-12 6q-2 22-34 22t-34-22z" {grad("Iron")}/>'
        f'<circle cx="64" cy="16" r="10" fill="none" stroke="#0b0f24" stroke-width="9"/>'
        f'<circle cx="64" cy="16" r="10" fill="none" stroke="#ffc23d" stroke-width="4"/>'
        f'<path d="M16 72l-6-12 14 4zM112 72l6-12-14 4z" {grad("Iron")}/>'),
    # An hourglass with a crack, its sand glowing.
    "Artifact_13_Hourglass": (
        f'<rect x="26" y="10" width="76" height="12" rx="4" {grad("Copper")}/><rect x="26" y="106" width="76" height="12" rx="4" {grad("Copper")}/>'
        f'<path d="M36 22h56q0 30-22 42q22 12 22 42H36q0-30 22-42q-22-12-22-42z" {grad("Glass")}/>'
        f'<path d="M46 36h36q-4 14-18 22q-14-8-18-22zM42 104q4-20 22-26q18 6 22 26z" fill="#b18cff"/>'
        f'<path d="M64 58v22" stroke="#b18cff" stroke-width="3"/><path d="M80 30l-6 10 6 6-4 10" fill="none" stroke="#fff" stroke-width="2.5"/>'
        f'{shine("M42 28q2 14 12 22")}'),
    # A tin piggy bank with a coin going in.
    "Artifact_14_PiggyBank": (
        f'<path d="M22 62q0-30 40-30q34 0 44 20l12-4-4 16q6 10 0 22l-10 4-2 16H88l-2-10H48l-2 10H34l-2-16q-10-8-10-28z" {grad("Rose")}/>'
        f'<circle cx="92" cy="60" r="4" fill="#0b0f24"/><path d="M52 42h20" stroke="#0b0f24" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="62" cy="20" r="13" {grad("Gold")}/><path d="M62 14v12" stroke="#a8620c" stroke-width="4"/>'
        f'{shine("M30 58q2-14 16-18")}'),
    # A bent three-bladed propeller.
    "Artifact_15_Propeller": (
        f'<path d="M64 64q-10-40 4-54q12 8 4 54z" {grad("Leather")}/>'
        f'<path d="M64 64q38 8 50 28q-12 10-50-20z" {grad("Leather")}/>'
        f'<path d="M64 64q-30 26-52 22q0-16 48-30z" {grad("Leather")}/>'
        f'<circle cx="64" cy="64" r="12" {grad("Steel")}/><circle cx="64" cy="64" r="4" fill="#0b0f24"/>'
        f'<path d="M66 14q4 18 2 30M100 84q-12-6-26-14" fill="none" stroke="#ffe08a" stroke-width="3" stroke-linecap="round"/>'),
    # A spent brass shell casing standing on its rim.
    "Artifact_16_ShellCasing": (
        f'<path d="M40 30q0-20 24-20t24 20v82H40z" {grad("Brass")}/>'
        f'<rect x="34" y="108" width="60" height="12" rx="3" {grad("Copper")}/>'
        f'<path d="M40 40h48M40 96h48" stroke="#a8620c" stroke-width="4"/>'
        f'<circle cx="64" cy="114" r="4" fill="#0b0f24"/><path d="M58 4q6-10 12 0" fill="none" stroke="#9fb4dd" stroke-width="3"/>'
        f'{shine("M50 28q0-8 6-12M50 50v38")}'),
    # A compass, its needle swinging to north.
    "Artifact_17_Compass": (
        f'<circle cx="64" cy="68" r="48" {grad("Brass")}/><circle cx="64" cy="68" r="38" fill="#f2ead6" {INK}/>'
        f'<circle cx="64" cy="14" r="8" fill="none" stroke="#0b0f24" stroke-width="8"/><circle cx="64" cy="14" r="8" fill="none" stroke="#ffc23d" stroke-width="3"/>'
        f'<path d="M64 36l10 32-10 6-10-6z" fill="#ff3d5f" {INK}/><path d="M64 100l-10-32 10-6 10 6z" fill="#3b4660" {INK}/>'
        f'<path d="M64 32v-2M100 68h2M64 104v2M28 68h-2" stroke="#0b0f24" stroke-width="4"/>'),
    # An armoured gauntlet, clenched.
    "Artifact_18_Gauntlet": (
        f'<path d="M36 118V86q-12-8-10-30l6-18q4-8 12-4l2-10q6-8 14-2q6-8 14 0q8-4 12 6q10 0 10 10v28q0 20-16 30v30z" {grad("Steel")}/>'
        f'<path d="M44 34v24M58 26v30M72 28v28M86 40v18" stroke="#0b0f24" stroke-width="3"/>'
        f'<path d="M36 96h48" stroke="#0b0f24" stroke-width="4"/><rect x="36" y="100" width="48" height="18" fill="#ff3d7f" {INK}/>'
        f'{shine("M34 54q-2-10 4-16")}'),
    # A jar with a storm cloud and lightning inside.
    "Artifact_20_StormJar": (
        f'<rect x="38" y="8" width="52" height="14" rx="4" {grad("Leather")}/>'
        f'<path d="M42 22h44v10q20 10 20 40v30q0 16-16 16H38q-16 0-16-16V72q0-30 20-40z" {grad("Glass")}/>'
        f'<path d="M34 68q0-14 14-12q4-12 18-10q12-6 20 6q14 0 12 16z" {grad("Storm")}/>'
        f'<path d="M66 72l-10 18h10l-6 18 18-24H66l8-12z" fill="#ffe14d" {INK}/>'
        f'{shine("M30 80v22")}'),
}

UNKNOWN = (f'<path d="M64 10l46 26v56l-46 26-46-26V36z" fill="#1f2c4d" stroke="#3d5486" stroke-width="4"/>'
           f'<path d="M50 50q0-16 14-16t14 14q0 10-10 14q-4 2-4 10" fill="none" stroke="#9fb4dd" stroke-width="8" stroke-linecap="round"/>'
           f'<circle cx="64" cy="88" r="5" fill="#9fb4dd"/>')


def defs():
    stops = "".join(f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
                    f'<stop offset="1" stop-color="{bottom}"/></linearGradient>' for name, (top, bottom) in GRADIENTS.items())
    return f"<defs>{stops}</defs>"


def icon(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" data-density="1.5">{defs()}{body}</svg>'


def draw():
    for artifact_id, body in ARTIFACTS.items():
        yield f"artifacts.bundle/{artifact_id}.svg", icon(body)
    yield "Artifact_Unknown.svg", icon(UNKNOWN)
