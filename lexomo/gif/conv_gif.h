// "CONV_GIF.dll": GIF files converted into the same packed DIBs that "DIB_DLL.dll" reads from
// BMP files and draws.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero when the file exists and is a GIF file.
BOOL WINAPI ConvertIsGIFFile(LPCSTR fileName);
// The first picture of the file as a packed DIB in movable global memory, or null.
HGLOBAL WINAPI ConvertGIFtoDIB(LPCSTR fileName);

#ifdef __cplusplus
}
#endif
