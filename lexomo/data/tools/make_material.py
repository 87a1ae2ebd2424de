#!/usr/bin/env python3
"""Writes the trainer's word material: lexomo.ini with the table of all 87 vocabulary sets,
one vocabulary file per set in the old (alt/) and the reformed (neu/) spelling, the example
files of the eight own sets, and the jokes. Texts are authored here in UTF-8 and written as
Windows-1252 with CR LF line ends. Run by hand; the results are committed."""

import os
import re
import string

from words_basic import *      # noqa: F401,F403
from words_lessons import *    # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
MAX_LINE = 56

SPOT = re.compile(r"\{([^{}|]*)\|([^{}|]*)\}")
GAP = re.compile(r"\[([^\[\]]*)\]")


def spell(text, reformed):
    """Resolves every {old|new} spot for one spelling."""
    return SPOT.sub(lambda m: m.group(2 if reformed else 1), text)


def words(block):
    return block.split()


def gap_pair(entry):
    """'H[ä]nde' gives the question 'H_nde' and the answer 'Hände'."""
    return GAP.sub("_", entry), GAP.sub(lambda m: m.group(1), entry)


# ---- builders: (reformed) -> entries, or pairs --------------------------------------------

def single(block):
    return lambda r: [spell(w, r) for w in words(block)]


def sentences(lines):
    return lambda r: [spell(s, r) for s in lines]


def gaps(block):
    return lambda r: [gap_pair(spell(w, r)) for w in words(block)]


def plain_pairs(pairs):
    return lambda r: [(spell(q, r), spell(a, r)) for q, a in pairs]


def next_letter(_r):
    lower = string.ascii_lowercase
    pairs = [(lower[i], lower[i + 1]) for i in range(25)]
    pairs += [(c, chr(ord(c) + 1)) for c in "AFKPT"]
    return pairs


def missing_letter(r):
    return [gap_pair(spell(w, r)) for w in words(FEHLT)]


def sorted_letters(_r):
    return [(w.lower(), "".join(sorted(w.lower()))) for w in words(LETTER_WORDS)]


VOWELS = "aeiouäöüAEIOUÄÖÜ"


def swapped_vowels(_r):
    pairs = []
    for w in words(LETTER_WORDS) + words(MIDDLE_WORDS):
        spots = [i for i, c in enumerate(w) if c in VOWELS]
        vowels = [w[i] for i in spots]
        if len(set(v.lower() for v in vowels)) < 2:
            continue
        rotated = vowels[1:] + vowels[:1]
        chars = list(w)
        for i, v in zip(spots, rotated):
            chars[i] = v.lower() if i > 0 else v.upper()
        question = "".join(chars)
        if question != w and w not in [answer for _, answer in pairs]:
            pairs.append((question, w))
    return pairs[:32]


def missing_vowels(r):
    return [("".join("_" if c in VOWELS else c for c in w), w) for w in words(SELBSTLAUTE)]


def syllable_salad(_r):
    pairs = []
    for h in SILBEN:
        parts = h.split("-")
        if len(parts) < 2:
            continue
        mixed = parts[1:] + parts[:1] if len(parts) > 2 else parts[::-1]
        pairs.append((" - ".join(mixed), "".join(parts[:1] + [p for p in parts[1:]])))
    return pairs


NUMBER_WORDS = ["null", "eins", "zwei", "drei", "vier", "fünf"]


def syllable_count(_r):
    return [(h.replace("-", ""), NUMBER_WORDS[len(h.split("-"))]) for h in SILBEN]


def hyphenation(r):
    pairs = []
    for t in TRENNUNGEN:
        answer = spell(t, r)
        question = answer.replace("k-k", "ck").replace("-", "")
        pairs.append((question, answer))
    return pairs


def triples(pool):
    ws = sorted(set(words(pool)))
    out = []
    for i in range(len(ws)):
        trio = [ws[i], ws[(i + 7) % len(ws)], ws[(i + 15) % len(ws)]]
        if len({w[0] for w in trio}) == 3:
            out.append(trio)
    return out


def middle_word(_r):
    return [(" ".join(t), sorted(t)[1]) for t in triples(MIDDLE_WORDS)]


def last_word(_r):
    out = []
    for t in triples(MIDDLE_WORDS + " " + LETTER_WORDS)[:32]:
        out.append((" ".join(t), sorted(t)[2]))
    return out


def right_spelling(r):
    pairs = []
    for i, (right, wrong) in enumerate(SCHREIBWEISEN):
        right, wrong = spell(right, r), spell(wrong, r)
        shown = (right, wrong) if i % 2 == 0 else (wrong, right)
        pairs.append((f"{shown[0]} oder {shown[1]}", right))
    return pairs


def capitals(r):
    return [(spell(s, r).lower(), spell(s, r)) for s in GROSS_KLEIN]


# ---- the sets ------------------------------------------------------------------------------
# key, menu text (window title), instruction, layout (1 single, 2 pairs), file, builder

SETS = [
    ("Men101", "Grundwortschatz 1.Klasse", "Schreibe das Wort ab !", 1, "gws1", single(GWS1)),
    ("Men102", "Grundwortschatz 2.Klasse", "Schreibe das Wort ab !", 1, "gws2", single(GWS2)),
    ("Men103", "Grundwortschatz 3.Klasse", "Schreibe das Wort ab !", 1, "gws3", single(GWS3)),
    ("Men104", "Grundwortschatz 4.Klasse", "Schreibe das Wort ab !", 1, "gws4", single(GWS4)),
    ("Men105", "Ich bin Heimwerker", "Wörter aus der Werkstatt", 1, "werkstat", single(HEIMWERKER)),
    ("Men106", "Vati's Auto", "Wörter rund ums Auto", 1, "auto", single(AUTO)),
    ("Men107", "Mutti's Kochbuch", "Wörter aus der Küche", 1, "kochbuch", single(KOCHBUCH)),
    ("Men108", "Unser schöner Garten", "Wörter aus dem Garten", 1, "garten", single(GARTEN)),
    ("Men109", "Ich liebe die Natur", "Wörter aus der Natur", 1, "natur", single(NATUR)),
    ("Men110", "Fremdwörter", "Wörter aus anderen Sprachen", 1, "fremd", single(FREMDWOERTER)),
    ("Men202", "Das doppelte Lottchen", "Wörter aus dem Buch", 1, "lottchen", single(LOTTCHEN)),
    ("Men203", "Sherlock Holmes", "Wörter aus dem Buch", 1, "holmes", single(HOLMES)),
    ("Men204", "Robinson Crusoe", "Wörter aus dem Buch", 1, "robinson", single(ROBINSON)),
    ("Men205", "Der letzte Mohikaner", "Wörter aus dem Buch", 1, "mohikan", single(MOHIKANER)),
    ("Men206", "Die Schatzinsel", "Wörter aus dem Buch", 1, "schatz", single(SCHATZINSEL)),
    ("Men207", "Winnetou", "Wörter aus dem Buch", 1, "winnetou", single(WINNETOU)),
    ("Men208", "Baron Münchhausen", "Wörter aus dem Buch", 1, "baron", single(MUENCHHAUSEN)),
    ("Men209", "Tom Sawyers Abenteuer", "Wörter aus dem Buch", 1, "sawyer", single(SAWYER)),
    ("Men210", "Oliver Twist", "Wörter aus dem Buch", 1, "twist", single(TWIST)),
    ("Men301", "ä oder e ?", "Setze ä oder e ein !", 2, "ae_e", gaps(AE_E)),
    ("Men302", "b oder p ?", "Setze b oder p ein !", 2, "b_p", gaps(B_P)),
    ("Men303", "d oder t ?", "Setze d oder t ein !", 2, "d_t", gaps(D_T)),
    ("Men304", "g oder k ?", "Setze g oder k ein !", 2, "g_k", gaps(G_K)),
    ("Men305", "m oder n ?", "Setze m oder n ein !", 2, "m_n", gaps(M_N)),
    ("Men306", "f oder v ?", "Setze f oder v ein !", 2, "f_v", gaps(F_V)),
    ("Men307", "v oder w ?", "Setze v oder w ein !", 2, "v_w", gaps(V_W)),
    ("Men401", "f oder ff ?", "Setze f oder ff ein !", 2, "f_ff", gaps(F_FF)),
    ("Men402", "l oder ll ?", "Setze l oder ll ein !", 2, "l_ll", gaps(L_LL)),
    ("Men403", "m oder mm ?", "Setze m oder mm ein !", 2, "m_mm", gaps(M_MM)),
    ("Men404", "n oder nn ?", "Setze n oder nn ein !", 2, "n_nn", gaps(N_NN)),
    ("Men405", "r oder rr ?", "Setze r oder rr ein !", 2, "r_rr", gaps(R_RR)),
    ("Men406", "s oder ss ?", "Setze s oder ss ein !", 2, "s_ss", gaps(S_SS)),
    ("Men407", "z oder tz ?", "Setze z oder tz ein !", 2, "z_tz", gaps(Z_TZ)),
    ("Men408", "b oder bb, p oder pp ?", "Setze b, bb, p oder pp ein !", 2, "bb_pp", gaps(BB_PP)),
    ("Men409", "d oder dd, t oder tt ?", "Setze d, dd, t oder tt ein !", 2, "dd_tt", gaps(DD_TT)),
    ("Men410", "g oder gg, k oder ck ?", "Setze g, gg, k oder ck ein !", 2, "gg_ck", gaps(GG_CK)),
    ("Men501", "a, aa oder ah ?", "Setze a, aa oder ah ein !", 2, "a_aa_ah", gaps(A_AA_AH)),
    ("Men502", "e, ee, eh oder a ?", "Setze e, ee, eh oder a ein !", 2, "e_ee_eh", gaps(E_EE_EH)),
    ("Men503", "ä oder äh ?", "Setze ä oder äh ein !", 2, "ae_aeh", gaps(AE_AEH)),
    ("Men504", "ö oder öh ?", "Setze ö oder öh ein !", 2, "oe_oeh", gaps(OE_OEH)),
    ("Men505", "i, ie oder ih ?", "Setze i, ie oder ih ein !", 2, "i_ie_ih", gaps(I_IE_IH)),
    ("Men506", "o, oo oder oh ?", "Setze o, oo oder oh ein !", 2, "o_oo_oh", gaps(O_OO_OH)),
    ("Men507", "u oder uh, ü oder üh ?", "Setze u, uh, ü oder üh ein !", 2, "u_uh", gaps(U_UH_UE)),
    ("Men508", "Dehnungs-H", "Fehlt hier ein h ? Schreibe das Wort !", 2, "dehn_h", gaps(DEHNUNGS_H)),
    ("Men601", "ai oder ei ?", "Setze ai oder ei ein !", 2, "ai_ei", gaps(AI_EI)),
    ("Men602", "äu oder eu ?", "Setze äu oder eu ein !", 2, "aeu_eu", gaps(AEU_EU)),
    ("Men603", "bl oder pl ?", "Setze bl oder pl ein !", 2, "bl_pl", gaps(BL_PL)),
    ("Men604", "gr oder kr ?", "Setze gr oder kr ein !", 2, "gr_kr", gaps(GR_KR)),
    ("Men605", "-ig, -isch, -ich ?", "Setze -ig, -isch oder -ich ein !", 2, "ig_isch", gaps(IG_ISCH_ICH)),
    ("Men606", "x, chs, cks, ks oder gs ?", "Setze x, chs, cks, ks oder gs ein !", 2, "x_chs", gaps(X_CHS)),
    ("Men607", "ng oder nk ?", "Setze ng oder nk ein !", 2, "ng_nk", gaps(NG_NK)),
    ("Men608", "s, ss oder ß ?", "Setze s, ss oder ß ein !", 2, "s_ss_sz", gaps(S_SS_SZ)),
    ("Men609", "st oder ßt ?", "Setze st, ßt oder sst ein !", 2, "st_szt", gaps(ST_SZT)),
    ("Men701", "Welcher Buchstabe folgt ?", "Welcher Buchstabe kommt danach ?", 2, "abc_next", next_letter),
    ("Men702", "Hier fehlt doch ein Buchstabe !", "Schreibe das ganze Wort !", 2, "fehlt", missing_letter),
    ("Men703", "Ordne die Buchstaben nach dem Alphabet !", "Ordne die Buchstaben von a bis z !", 2, "abc_sort", sorted_letters),
    ("Men704", "Jemand hat die Vokale vertauscht !", "Schreibe das Wort richtig !", 2, "vokale", swapped_vowels),
    ("Men705", "Wie lautet das Adjektiv ?", "Bilde das Adjektiv (Wiewort) !", 2, "adjektiv", plain_pairs(ADJEKTIVE)),
    ("Men706", "Finde die Selbstlaute !", "Setze die Selbstlaute ein !", 2, "selbstl", missing_vowels),
    ("Men707", "Ordne den Silbensalat !", "Bilde aus den Silben ein Wort !", 2, "silbsal", syllable_salad),
    ("Men708", "Wieviele Silben hat das Wort ?", "Schreibe die Zahl als Wort, z. B. drei !", 2, "silbzahl", syllable_count),
    ("Men709", "Trenne richtig !", "Trenne das Wort mit Strichen: Blu-me", 2, "trennen", hyphenation),
    ("Men710", "Welches Wort steht in der Mitte ?", "Welches Wort steht im ABC in der Mitte ?", 2, "mitte", middle_word),
    ("Men801", "Welches ist die richtige Schreibweise ?", "Schreibe das richtige Wort !", 2, "richtig", right_spelling),
    ("Men802", "Welches Wort kommt zuletzt ?", "Welches Wort kommt im ABC zuletzt ?", 2, "zuletzt", last_word),
    ("Men803", "Groß- und Kleinschreibung !", "Schreibe richtig groß und klein !", 2, "grossklein", capitals),
    ("Men804", "Diktatsätze !", "Schreibe den Satz genau ab !", 1, "diktat", sentences(DIKTAT)),
    ("Men805", "Bilde den Plural der Wörter !", "Wie heißt die Mehrzahl ?", 2, "plural", plain_pairs(PLURALE)),
]

REFORM_MENUS = [("Men901", "A-C"), ("Men902", "D"), ("Men903", "E-F"), ("Men904", "G-I"),
                ("Men905", "J-L"), ("Men906", "M-O"), ("Men907", "P-R"), ("Men908", "S"),
                ("Men909", "T-U"), ("Men910", "V-Y"), ("Men911", "Z")]
for key, letters in REFORM_MENUS:
    SETS.append((key, letters, "Wörter mit " + letters, 1, "reform" + key[4:], single(REFORM[key])))

# The eight own sets: a short example each, the same file for both spellings.
OWN = [
    ("Men111", 1, ["Mama", "Papa", "Oma", "Opa", "Schwester", "Bruder", "Tante", "Onkel"]),
    ("Men211", 1, ["Hexe", "Zauberer", "Drache", "Prinzessin", "Räuber", "Riese", "Zwerg"]),
    ("Men308", 2, ["H_nde (ä oder e ?)", "Hände", "B_tt (ä oder e ?)", "Bett",
                   "K_se (ä oder e ?)", "Käse", "N_st (ä oder e ?)", "Nest"]),
    ("Men411", 2, ["Ba_ (l oder ll ?)", "Ball", "Ta_e (n oder nn ?)", "Tanne",
                   "Ki_en (s oder ss ?)", "Kissen", "Mü_e (z oder tz ?)", "Mütze"]),
    ("Men509", 2, ["Z_n (a, aa oder ah ?)", "Zahn", "B_t (o, oo oder oh ?)", "Boot",
                   "T_r (i, ie oder ih ?)", "Tier", "St_l (u oder uh ?)", "Stuhl"]),
    ("Men610", 2, ["M_s (ai oder ei ?)", "Mais", "Kr_z (äu oder eu ?)", "Kreuz",
                   "He_e (x oder chs ?)", "Hexe", "Ri_ (ng oder nk ?)", "Ring"]),
    ("Men711", 2, ["h", "i", "m", "n", "hund", "dhnu", "ne - Son", "Sonne"]),
    ("Men806", 2, ["Haus", "Häuser", "Kind", "Kinder", "Maus", "Mäuse", "Baum", "Bäume"]),
]
OWN_TITLES = {"Men111": 1, "Men211": 2, "Men308": 3, "Men411": 4, "Men509": 5, "Men610": 6,
              "Men711": 7, "Men806": 8}

OWN_GUIDE = [
    "Eigene Wortschätze",
    "==================",
    "",
    "Die acht Menüpunkte Eigene Wortschätze 1 bis 8 üben",
    "die Dateien eigen1.txt bis eigen8.txt in diesem Ordner.",
    "Sie können diese Dateien mit einem Texteditor ändern.",
    "",
    "Jede Zeile ist ein Eintrag, höchstens 56 Zeichen lang.",
    "Leere Zeilen werden nicht geübt.",
    "",
    "Eigene Wortschätze 1 und 2: jede Zeile ist ein Wort,",
    "das Ihr Kind abschreiben soll.",
    "",
    "Eigene Wortschätze 3 bis 8: die Zeilen bilden Paare.",
    "Die erste Zeile ist die Frage, die zweite die Antwort,",
    "zum Beispiel erst H_nde (ä oder e ?), darunter Hände.",
    "",
    "Speichern Sie die Datei als reinen Text (ANSI).",
]

JOKES = [
    ["Fritzchen kommt zu spät zur Schule.", "Die Lehrerin fragt: Warum?",
     "Fritzchen: Auf dem Schild stand:", "Schule - bitte langsam fahren!"],
    ["Was ist grün und klopft an die Tür?", "", "Ein Klopfsalat!"],
    ["Was sitzt auf dem Baum und ruft Aha?", "", "Ein Uhu mit Schnupfen!"],
    ["Wie nennt man einen Bumerang,", "der nicht zurückkommt?", "", "Einen Stock!"],
    ["Was macht ein Clown im Büro?", "", "Faxen!"],
    ["Was ist orange und wandert", "durch den Wald?", "", "Eine Wanderine!"],
    ["Treffen sich zwei Magnete.", "Sagt der eine zum anderen:", "Was soll ich heute bloß anziehen?"],
    ["Die Lehrerin fragt: Nenne mir", "fünf Tiere aus Afrika!", "",
     "Fritzchen: Drei Löwen", "und zwei Elefanten!"],
    ["Was ist rot und sitzt auf dem Klo?", "", "Eine Klomate!"],
    ["Welcher Bus ist zuerst", "über das Meer gefahren?", "", "Kolumbus!"],
    ["Was ist ein Keks unter einem Baum?", "", "Ein schattiges Plätzchen!"],
    ["Was liegt am Strand und", "spricht undeutlich?", "", "Eine Nuschel!"],
    ["Was macht ein Pirat am Computer?", "", "Er drückt die Enter-Taste!"],
    ["Wie nennt man ein Schaf ohne Beine?", "", "Eine Wolke!"],
    ["Was ist grün und rennt", "durch den Wald?", "", "Ein Rudel Gurken!"],
    ["Sagt der Igel zum Kaktus:", "", "Bist du meine Mama?"],
    ["Was trinken Ziegen am liebsten?", "", "Meckermilch!"],
    ["Welches Tier ist am stärksten?", "", "Die Schnecke.", "Sie trägt ihr Haus auf dem Rücken!"],
    ["Was ist grau und hat vier Beine", "und einen Rüssel?", "", "Eine Maus im Urlaub!"],
    ["Zwei Fische treffen sich.", "Sagt der eine: Hallo!", "Sagt der andere: Blubb!"],
    ["Was steht mitten in Paris?", "", "Der Buchstabe R!"],
    ["Mama, darf ich im Garten spielen?", "Ja, aber zieh Schuhe an!",
     "Das geht nicht, Mama.", "Ich spiele doch Fische im Teich!"],
    ["Wo wohnen die Katzen?", "", "Im Miezhaus!"],
    ["Was ist gelb und kann nicht", "schwimmen?", "", "Ein Bagger!", "Warum nicht?",
     "Er hat nur einen Arm."],
]

PRAISE = ["Super gemacht!", "Prima, weiter so!", "Toll!", "Klasse!", "Spitze!", "Sehr gut!",
          "Bravo!", "Ausgezeichnet!", "Das war richtig!", "Wunderbar!", "Genau richtig!",
          "Du bist ein Schreibprofi!", "Fantastisch!", "Hurra, richtig!"]

# Reward pictures Bild0 ... and background pictures Bild1 ... (drawn by make_media.sh into
# media/). The first five after Bild0 are calm enough to stand behind the main window too.
PICTURES = ["sonne.bmp", "lexomo.bmp", "drache.gif", "wiese.bmp", "schiff.gif", "meer.bmp",
            "ballon.gif", "rakete.bmp", "regenbogen.gif", "katze.bmp"]
BACKGROUNDS = 5


def encode(lines, last_line_end=True):
    data = "\r\n".join(lines) + ("\r\n" if last_line_end else "")
    return data.encode("cp1252")


def write(path, lines, vocabulary=False):
    """Vocabulary files end without a line end: the line rules would make one more, empty
    entry of it."""
    for line in lines:
        assert len(line.encode("cp1252")) <= MAX_LINE, (path, line)
        assert "\n" not in line and "\r" not in line, (path, line)
        assert line or not vocabulary, (path, "empty entry")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode(lines, last_line_end=not vocabulary))


def entries_of(builder, reformed):
    made = builder(reformed)
    if made and isinstance(made[0], tuple):
        answers = {}
        for question, answer in made:
            # One question must never have two right answers.
            assert answers.setdefault(question, answer) == answer, (question, answer)
            assert question != answer, question
        return [x for pair in made for x in pair], len(made)
    return made, len(made)


def main():
    ini = []
    sections = {name: [] for name in ("Dateien", "ReformDateien", "BibTypen", "Menues", "Kommentare")}
    counts = {}
    for key, title, comment, layout, name, builder in SETS:
        for reformed, folder in ((False, "alt"), (True, "neu")):
            lines, tasks = entries_of(builder, reformed)
            assert tasks >= 25, (key, tasks)
            assert len(set(lines)) > 1, key
            write(os.path.join(DATA, folder, name + ".txt"), lines, vocabulary=True)
            counts[(key, folder)] = tasks
        sections["Dateien"].append(f"{key}=alt\\{name}.txt,{title} (alte Schreibweise)")
        sections["ReformDateien"].append(f"{key}=neu\\{name}.txt,{title} (neue Schreibweise)")
        sections["BibTypen"].append(f"{key}={layout}")
        sections["Menues"].append(f"{key}={title}")
        sections["Kommentare"].append(f"{key}={comment}")
    for key, layout, lines in OWN:
        n = OWN_TITLES[key]
        write(os.path.join(DATA, f"eigen{n}.txt"), lines, vocabulary=True)
        sections["Dateien"].append(f"{key}=eigen{n}.txt,Eigene Wörter {n}")
        sections["ReformDateien"].append(f"{key}=eigen{n}.txt,Eigene Wörter {n}")
        sections["BibTypen"].append(f"{key}={layout}")
        sections["Menues"].append(f"{key}=Eigene Wortschätze {n}")
        sections["Kommentare"].append(f"{key}=Deine eigenen Wörter")
    write(os.path.join(DATA, "eigene_liesmich.txt"), OWN_GUIDE)
    for i, joke in enumerate(JOKES, 1):
        write(os.path.join(DATA, f"witz{i}.txt"), joke)

    ini += ["[Parameter]", "Sound=1", "Zufällig=1", "Wiederholungen=0", "Zentriere=1",
            "Lernmethode=0", "Zeittakt=1500", "Aufgaben=10", f"Witze={len(JOKES)}",
            "Belohnungsart=2", "Lobe=0", "Laenge=0", "Wortschatz=1", "Hintergrundbild=lexomo.bmp",
            "Changed=0", ""]
    ini += ["[Fonts]", "ExerciseFont=Arial", "InputFont=Arial", "PraiseFont=Arial", "FontBig=30",
            "FontSmall=20", ""]
    ini += ["[Farben]", "Rot=255", "Gruen=255", "Blau=0", ""]
    ini += ["[Lobe]", f"Anzahl={len(PRAISE)}"] + [f"Lob{i}={p}" for i, p in enumerate(PRAISE, 1)] + [""]
    ini += ["[Bilder]", f"Anzahl={len(PICTURES)}", f"AnzahlHinter={BACKGROUNDS}"]
    ini += [f"Bild{i}={p}" for i, p in enumerate(PICTURES)] + [""]
    for name, lines in sections.items():
        ini += [f"[{name}]"] + lines + [""]
    with open(os.path.join(DATA, "lexomo.ini"), "wb") as f:
        f.write(encode(ini[:-1]))
    print(f"{len(SETS) + len(OWN)} sets, {len(JOKES)} jokes, "
          f"{min(counts.values())} to {max(counts.values())} tasks per set")


if __name__ == "__main__":
    main()
