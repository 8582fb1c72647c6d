# Packs every file below FOLDER into the binary resource file BUNDLE. Uncompressed, so it can be mapped.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
set(entries "")
foreach(file IN LISTS files)
  string(APPEND entries "<file alias=\"${file}\">${FOLDER}/${file}</file>\n")
endforeach()
file(WRITE ${FOLDER}.qrc "<RCC><qresource>\n${entries}</qresource></RCC>\n")
execute_process(COMMAND ${RCC} --binary --no-compress ${FOLDER}.qrc -o ${BUNDLE}.new COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${BUNDLE}.new ${BUNDLE})
