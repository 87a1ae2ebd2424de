# Writes a help source of 600 topics, enough for every tree of the help file to span several
# pages. The topic names hash to both signs. Run by the build: cmake -DOUTPUT=file.but -P ...
set(text "\\cfg{input-charset}{UTF-8}\n\n\\title Viele Themen\n")
foreach(i RANGE 599)
  string(APPEND text "\n\\U Thema ${i}\n\n\\cfg{winhelp-topic}{t${i}_thema}\n\n"
                     "\\I{Stichwort ${i}}Text des Themas ${i}.\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
