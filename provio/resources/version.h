// Provio's version, shown in its title bar and in the version blocks of the program and its
// 3D library.
#pragma once

#define PROVIO_VERSION_NUMBERS 1, 0, 0, 0
#define PROVIO_VERSION_TEXT "1.0"
