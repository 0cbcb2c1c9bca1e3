# Writes DIR/index.txt: the path of every file below DIR, one a line, sorted (the engine's DataIndex reads
# it instead of walking the folder; on Android it is the only listing of the assets).
#   cmake -DDIR=<data folder> -P write_index.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DIR} ${DIR}/*)
list(REMOVE_ITEM files index.txt index.txt.part)
list(SORT files)
string(REPLACE ";" "\n" text "${files}")
file(WRITE ${DIR}/index.txt.part "${text}\n")
file(RENAME ${DIR}/index.txt.part ${DIR}/index.txt)
