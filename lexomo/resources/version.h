// Lexomo's version, shown in its title bar and About box and in the version blocks of the
// program and its two picture libraries.
#pragma once

#define LEXOMO_VERSION_NUMBERS 2, 0, 1, 0
#define LEXOMO_VERSION_TEXT "2.01"
