// The settings file prepared with the word material lies beside the program; the profile
// calls look for "lexomo.ini" in the Windows directory. On a first start the prepared file
// is copied there, so the vocabulary sets are found without an installer.
#pragma once

namespace lexomo {

void InstallPreparedSettings();

}  // namespace lexomo
