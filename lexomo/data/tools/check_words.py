#!/usr/bin/env python3
"""Checks the word material against Debian's German word lists (packages wngerman for the
reformed spelling, wogerman for the old one): every word of a set is a real word of its
spelling, and every gap task has exactly one offered choice that makes a real word.
Prints what it finds; a word the lists lack (a compound, a name) is looked at by hand."""

import re
import sys

from make_material import SETS, SPOT, GAP, spell, words
from words_lessons import *  # noqa: F401,F403

# What each gap lesson offers the child; "" is "no letter" (the lengthening h).
CHOICES = {
    "ae_e": ["ä", "e"], "b_p": ["b", "p"], "d_t": ["d", "t"], "g_k": ["g", "k"],
    "m_n": ["m", "n"], "f_v": ["f", "v"], "v_w": ["v", "w"], "f_ff": ["f", "ff"],
    "l_ll": ["l", "ll"], "m_mm": ["m", "mm"], "n_nn": ["n", "nn"], "r_rr": ["r", "rr"],
    "s_ss": ["s", "ss"], "z_tz": ["z", "tz"], "bb_pp": ["b", "bb", "p", "pp"],
    "dd_tt": ["d", "dd", "t", "tt"], "gg_ck": ["g", "gg", "k", "ck"],
    "a_aa_ah": ["a", "aa", "ah"], "e_ee_eh": ["e", "ee", "eh", "a"], "ae_aeh": ["ä", "äh"],
    "oe_oeh": ["ö", "öh"], "i_ie_ih": ["i", "ie", "ih"], "o_oo_oh": ["o", "oo", "oh"],
    "u_uh": ["u", "uh", "ü", "üh"], "dehn_h": ["h", ""], "ai_ei": ["ai", "ei"],
    "aeu_eu": ["äu", "eu"], "bl_pl": ["bl", "pl"], "gr_kr": ["gr", "kr"],
    "ig_isch": ["ig", "isch", "ich"], "x_chs": ["x", "chs", "cks", "ks", "gs"],
    "ng_nk": ["ng", "nk"], "s_ss_sz": ["s", "ss", "ß"], "st_szt": ["st", "ßt", "sst"],
}


# Pair sets whose answers are words (the others answer with letters or hyphenations).
WORD_ANSWERS = {"adjektiv", "plural", "richtig", "grossklein", "vokale", "selbstl", "fehlt",
                "silbsal", "mitte", "zuletzt"}


# Forms the lists hold that no child meets as a word: names, foreign words, archaic cases.
NOT_CHILD_WORDS = {"Krepps", "Mont", "Word", "Fuder", "Fa", "Sa", "Lader", "Brügge", "Hagen",
                   "Rühe", "Stuhle", "Volke", "Lugs", "Hertz"}


def load(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f}


class Words:
    """The words of one spelling. Either list lacks some everyday words that the other has;
    those count unless they carry a spot the reform changed (ß/ss, three equal letters)."""

    def __init__(self, own, other, reformed):
        self.own, self.other, self.reformed = own, other, reformed

    def __contains__(self, word):
        if word in self.own:
            return True
        if word not in self.other:
            return False
        if self.reformed:
            return "ß" not in word
        return "ss" not in word and not re.search(r"(.)\1\1", word)

    def __and__(self, candidates):
        return {w for w in candidates if w in self}


def fill(question, choice, at_start):
    if at_start and choice:
        choice = choice[0].upper() + choice[1:]
    return question.replace("_", choice, 1)


def main():
    old, new = load("/usr/share/dict/ogerman"), load("/usr/share/dict/ngerman")
    dicts = {False: Words(old, new, False), True: Words(new, old, True)}
    problems = 0
    unlisted = set()
    for key, title, comment, layout, name, builder in SETS:
        for reformed in (False, True):
            known = dicts[reformed]
            tag = f"{'neu' if reformed else 'alt'}/{name}"
            made = builder(reformed)
            other = builder(not reformed)
            if name in CHOICES:
                for (question, answer), (_, variant) in zip(made, other):
                    at_start = question.startswith("_")
                    real = sorted(known & {fill(question, c, at_start) for c in CHOICES[name]})
                    if answer not in known:
                        unlisted.add(answer)
                    # The other spelling's word is no second answer: it is the reform's change.
                    others = [w for w in real
                              if w != answer and w != variant and w not in NOT_CHILD_WORDS]
                    if others:
                        print(f"{tag}: {question} also makes {', '.join(others)}")
                        problems += 1
            elif made and not isinstance(made[0], tuple):
                for entry in made:
                    for word in re.findall(r"[A-Za-zÄÖÜäöüß]+", entry):
                        if word not in known and word.lower() not in known:
                            unlisted.add(word)
            elif name in WORD_ANSWERS:
                for question, answer in made:
                    for word in re.findall(r"[A-Za-zÄÖÜäöüß]+", answer):
                        if word not in known and word.lower() not in known:
                            unlisted.add(word)
    print("Not in the lists (compounds, names, words the lists lack; look at them by hand):")
    print(" ".join(sorted(unlisted)))
    print(f"{problems} findings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
