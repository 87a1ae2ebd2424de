// Resource ids of the trainer. Dialogs, menus and bitmaps keep the numbers the stored help
// contexts and the picture names rely on; control ids repeat between dialogs on purpose.
#pragma once

// clang-format off
// Main window: menu, icon, accelerators and the title string share one id.
#define IDR_MAINFRAME            128

// Dialogs and property pages
#define IDD_ABOUT                100
// The four option property pages, in page order, whose controls are listed below as Options page 1
// to 4. Each page's ids only have to be distinct within that page.
#define IDD_PAGE_REWARD          105
#define IDD_PAGE_METHOD          106
#define IDD_PAGE_COUNTS          107
#define IDD_PAGE_BACKGROUND      108
// The all-sets test measures this window's question, answer and comment controls, so resizing them
// changes which shipped texts fit.
#define IDD_EXERCISE             130
#define IDD_OWN_PRAISE           131
#define IDD_WRONG_ANSWER         138
#define IDD_SOUND                146
#define IDD_JOKE_REWARD          152
#define IDD_CONTACT              160
#define IDD_PICTURE_REWARD       161
#define IDD_CHOOSE_SPELLING      171

// Decorative bitmaps
#define IDB_REWARD_PAGE          134
#define IDB_COUNTS_PAGE          136
// These ids are not in name order: IDB_WRONG_3 is 148 and IDB_WRONG_2 is 149. Counting up from
// IDB_WRONG_1 gives 138, which is IDD_WRONG_ANSWER, not a bitmap.
#define IDB_WRONG_1              137
#define IDB_WRONG_3              148
#define IDB_WRONG_2              149
#define IDB_WRONG_4              150
#define IDB_CONTACT              162

// Strings
#define IDS_DATE_PANE            102
#define IDS_TIME_PANE            103
#define IDS_OPTIONS_CAPTION      104
#define IDS_APP_TITLE            57344

// Status bar pane command ids
#define ID_INDICATOR_DATE        102
// The two indicator ids carry the same values, 102 and 103, as the pane strings IDS_DATE_PANE and
// IDS_TIME_PANE.
#define ID_INDICATOR_TIME        103

// Menu commands
#define IDM_MEN101               32853
// The all-sets test pairs the numbered commands in order with set keys Men101 to Men911. It sends
// each one to the main window and expects a window titled by that key's Menues entry in
// lexomo.ini.
#define IDM_MEN102               32854
#define IDM_MEN103               32855
#define IDM_MEN104               32856
// The values do not rise with the names: 101 to 104 take 32853 to 32856, while 105 to 111 restart
// at 32777. The sets can therefore not be walked as one id range, and the test lists each pair.
#define IDM_MEN105               32777
#define IDM_MEN106               32778
#define IDM_MEN107               32779
#define IDM_MEN108               32780
#define IDM_MEN109               32781
#define IDM_MEN110               32782
#define IDM_MEN111               32783
// ID_APP_EXIT sits among the numbered set commands but is not a set and has no entry in the test's
// table.
#define ID_APP_EXIT              57665
#define IDM_MEN202               32785
#define IDM_MEN203               32786
#define IDM_MEN204               32787
#define IDM_MEN205               32788
#define IDM_MEN206               32789
// The values jump from 32789 to 32793, and 32791 is taken by IDM_OWN_PRAISE below, so a new id has
// to be checked against the whole list.
#define IDM_MEN207               32793
#define IDM_MEN208               32794
#define IDM_MEN209               32795
#define IDM_MEN210               32796
#define IDM_MEN211               32797
#define IDM_MEN301               32798
#define IDM_MEN302               32799
#define IDM_MEN303               32800
#define IDM_MEN304               32801
#define IDM_MEN305               32802
#define IDM_MEN306               32803
#define IDM_MEN307               32804
#define IDM_MEN308               32805
#define IDM_MEN401               32806
#define IDM_MEN402               32807
#define IDM_MEN403               32808
#define IDM_MEN404               32809
#define IDM_MEN405               32810
#define IDM_MEN406               32811
#define IDM_MEN407               32812
#define IDM_MEN408               32813
#define IDM_MEN409               32814
#define IDM_MEN410               32815
#define IDM_MEN411               32816
#define IDM_MEN501               32817
#define IDM_MEN502               32818
#define IDM_MEN503               32819
#define IDM_MEN504               32820
#define IDM_MEN505               32821
#define IDM_MEN506               32822
#define IDM_MEN507               32823
#define IDM_MEN508               32824
#define IDM_MEN509               32825
#define IDM_MEN601               32826
#define IDM_MEN602               32827
#define IDM_MEN603               32828
#define IDM_MEN604               32829
#define IDM_MEN605               32830
#define IDM_MEN606               32831
#define IDM_MEN607               32832
#define IDM_MEN608               32833
#define IDM_MEN609               32834
#define IDM_MEN610               32835
#define IDM_MEN701               32836
#define IDM_MEN702               32837
#define IDM_MEN703               32838
#define IDM_MEN704               32839
#define IDM_MEN705               32840
#define IDM_MEN706               32841
#define IDM_MEN707               32842
#define IDM_MEN708               32843
#define IDM_MEN709               32844
#define IDM_MEN710               32845
#define IDM_MEN711               32846
#define IDM_MEN801               32847
#define IDM_MEN802               32848
#define IDM_MEN803               32849
#define IDM_MEN804               32850
#define IDM_MEN805               32851
#define IDM_MEN806               32852
// IDM_REFORM_RULES (32880) and IDM_WORD_LIST (32871) fall after and inside the ninth group's
// values, so IDM_MEN901 to IDM_MEN911 are not contiguous either.
#define IDM_REFORM_RULES         32880
#define IDM_WORD_LIST            32871
#define IDM_MEN901               32868
#define IDM_MEN902               32869
#define IDM_MEN903               32870
#define IDM_MEN904               32872
#define IDM_MEN905               32873
#define IDM_MEN906               32874
#define IDM_MEN907               32875
#define IDM_MEN908               32876
#define IDM_MEN909               32877
#define IDM_MEN910               32878
#define IDM_MEN911               32879
#define ID_VIEW_STATUS_BAR       59393
#define IDM_SETTINGS             32771
#define IDM_SOUND                32860
#define IDM_OWN_PRAISE           32791
#define IDM_TEXT_COLOUR          32859
#define IDM_CHOOSE_SPELLING      32867
#define ID_HELP_FINDER           57667
#define IDM_CONTACT              32861
// IDM_INTERNET lies far below the other command values, but it shares their numbering with every
// command the main window handles.
#define IDM_INTERNET             6754
#define IDM_LETTER               32865
#define ID_APP_ABOUT             57664

// The main window's status bar (its child window id; the same value as the command that shows
// and hides it)
#define IDC_MAIN_STATUS_BAR      59393

// The property sheet's Apply button, relabelled "Hilfe"
#define ID_APPLY_NOW             12321

// Controls: exercise window
#define IDC_EXERCISE_ANSWER      1005
// The all-sets test reads the right edge of each field's client rectangle as its width. The
// question field has to fit every question, the answer field every answer of paired sets, and the
// comment field each instruction and praise text in 30-pixel Arial.
#define IDC_EXERCISE_ANSWER_LEFT 1006
#define IDC_EXERCISE_COMMENT     1007
#define IDC_EXERCISE_QUESTION    1008
// Own praise editor
#define IDC_PRAISE_NEW           1005
// The praise editor reuses 1005 and 1011 from other dialogs, so controls are found through the
// owning dialog's window handle, as the tests do with wt::Control.
#define IDC_PRAISE_DELETE        1009
#define IDC_PRAISE_LIST          1011
#define IDC_PRAISE_ADD           1012
// Sound and spelling choice
#define IDC_SOUND_ON             1014
// The spelling choices 1000 and 1001 equal the reward and method ids on the option pages. They
// stay apart only because each belongs to its own dialog.
#define IDC_SPELLING_OLD         1000
#define IDC_SPELLING_REFORMED    1001
// Options page 1
#define IDC_REWARD_PICTURES      1000
#define IDC_REWARD_JOKES         1001
#define IDC_REWARD_RANDOM        1002
#define IDC_REWARD_NONE          1003
// Options page 2
#define IDC_METHOD_NORMAL        1000
#define IDC_METHOD_FLASH         1001
#define IDC_METHOD_BACKWARDS     1002
// IDC_METHOD_DISPLAY_TIME shares 1005 with IDC_COUNTS_TASKS on the next page, which works because
// the two pages are separate dialogs.
#define IDC_METHOD_DISPLAY_TIME  1005
#define IDC_METHOD_RANDOM        1016
#define IDC_METHOD_REPETITIONS   1017
#define IDC_METHOD_CENTRED       1018
// Options page 3
#define IDC_COUNTS_TASKS         1005
#define IDC_COUNTS_JOKES         1006
// Options page 4
#define IDC_BACKGROUND_LIST      1011
// IDC_BACKGROUND_LIST has the same value as IDC_PRAISE_LIST, and the set and name controls take
// 1020 and 1023, which no other page uses.
#define IDC_BACKGROUND_SET       1020
#define IDC_BACKGROUND_NAME      1023
// clang-format on
