# glim_embed_episode_data(EPISODE): compiles an episode's static data into glim_game.
#
# The game reads its item settings, hint and answer orders, hint pictures and texts as JSON strings built
# into the library, not as files. This module turns the editable files of content/<EPISODE>/ into those
# strings at build time:
#
#   data/item_settings.json   -> <EPISODE>_S_ItemSettings
#   data/hint_orders.json     -> <EPISODE>_S_HintOrders
#   data/answer_orders.json   -> <EPISODE>_S_AnswerOrders
#   data/hint_pictures.json   -> <EPISODE>_S_HaPics
#   texts/N.json (N = 0,1,..) -> <EPISODE>_S_LocalStrings, the object {"N":<texts/N.json>,...}, N ascending
#   (the episode's name)      -> <EPISODE>_S_UDName
#   data/default_scene.txt    -> <EPISODE>_S_DefaultScene ("s00" when the file is absent)
#
# as `const char* const` definitions in namespace glim::embedded, declared in the generated header
# "game/embedded/<EPISODE>Data.h" (include root ${CMAKE_BINARY_DIR}/generated, public on glim_game).
# JSON texts are minified: white space outside strings goes, everything else (key order, strings, numbers)
# stays byte for byte, so the game parses exactly what the author wrote. A data file named in the optional
# data/verbatim.txt (one file name a line, e.g. item_settings.json; '#' starts a comment line) is embedded
# as written instead, only its leading and trailing white space dropped: for a shipped text whose blanks
# are part of what it is (a blank before a colon). A file that is not valid JSON fails the build with its
# name. Nothing generated lands in the source tree.
#
# The same file is the build-time script: the rule runs it with `cmake -P` (no other language needed).

if(CMAKE_SCRIPT_MODE_FILE)
  # ---- build time: cmake -DEPISODE=.. -DSOURCE_DIR=.. -DOUT_DIR=.. -P GlimEmbed.cmake ----
  cmake_minimum_required(VERSION 3.25)
  foreach(v EPISODE SOURCE_DIR OUT_DIR)
    if(NOT DEFINED ${v})
      message(FATAL_ERROR "GlimEmbed.cmake needs -D${v}=...")
    endif()
  endforeach()

  # The data files to embed as written.
  set(_verbatim "")
  if(EXISTS "${SOURCE_DIR}/data/verbatim.txt")
    file(STRINGS "${SOURCE_DIR}/data/verbatim.txt" _lines)
    foreach(l IN LISTS _lines)
      string(STRIP "${l}" l)
      if(l STREQUAL "" OR l MATCHES "^#")
        continue()
      endif()
      if(NOT EXISTS "${SOURCE_DIR}/data/${l}")
        message(FATAL_ERROR "${SOURCE_DIR}/data/verbatim.txt: names ${l}, which is not in data/")
      endif()
      list(APPEND _verbatim "${l}")
    endforeach()
  endif()

  # Reads a JSON file, checks it and gives its text without white space outside strings (or, for a file
  # of data/verbatim.txt, as written).
  function(_glim_minified_json file var)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file}: missing; every episode needs this file (see content/Testbed/README.md)")
    endif()
    file(READ "${file}" text)
    # A byte-order mark is not JSON; editors add one now and then.
    file(READ "${file}" head LIMIT 3 HEX)
    if(head STREQUAL "efbbbf")
      string(SUBSTRING "${text}" 3 -1 text)
    endif()
    string(JSON _type ERROR_VARIABLE err TYPE "${text}")
    if(err)
      message(FATAL_ERROR "${file}: not valid JSON: ${err}")
    endif()
    get_filename_component(_dir "${file}" DIRECTORY)
    get_filename_component(_name "${file}" NAME)
    if(_dir STREQUAL "${SOURCE_DIR}/data" AND _name IN_LIST _verbatim)
      string(STRIP "${text}" text)
      set(${var} "${text}" PARENT_SCOPE)
      return()
    endif()
    set(out "")
    set(rest "${text}")
    while(TRUE)
      string(FIND "${rest}" "\"" q)
      if(q EQUAL -1)
        string(REGEX REPLACE "[ \t\r\n]" "" rest "${rest}")
        string(APPEND out "${rest}")
        break()
      endif()
      string(SUBSTRING "${rest}" 0 ${q} outside)
      string(REGEX REPLACE "[ \t\r\n]" "" outside "${outside}")
      string(APPEND out "${outside}\"")
      math(EXPR q "${q} + 1")
      string(SUBSTRING "${rest}" ${q} -1 rest)
      # Copy the string up to its closing quote: a quote after an odd run of backslashes is escaped.
      while(TRUE)
        string(FIND "${rest}" "\"" e)
        if(e EQUAL -1)
          message(FATAL_ERROR "${file}: a string is not closed")
        endif()
        string(SUBSTRING "${rest}" 0 ${e} chunk)
        math(EXPR e "${e} + 1")
        string(SUBSTRING "${rest}" ${e} -1 rest)
        string(APPEND out "${chunk}\"")
        string(REGEX MATCH "\\\\+$" slashes "${chunk}")
        string(LENGTH "${slashes}" n)
        math(EXPR odd "${n} % 2")
        if(odd EQUAL 0)
          break()
        endif()
      endwhile()
    endwhile()
    set(${var} "${out}" PARENT_SCOPE)
  endfunction()

  # A C++ raw string literal; the delimiter must not occur in the text.
  function(_glim_cxx_literal text var)
    string(FIND "${text}" ")glimjson\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "content/${EPISODE}: a text contains )glimjson\" and cannot be embedded")
    endif()
    set(${var} "R\"glimjson(${text})glimjson\"" PARENT_SCOPE)
  endfunction()

  _glim_minified_json("${SOURCE_DIR}/data/item_settings.json" item_settings)
  _glim_minified_json("${SOURCE_DIR}/data/hint_orders.json" hint_orders)
  _glim_minified_json("${SOURCE_DIR}/data/answer_orders.json" answer_orders)
  _glim_minified_json("${SOURCE_DIR}/data/hint_pictures.json" hint_pictures)

  file(GLOB texts RELATIVE "${SOURCE_DIR}/texts" "${SOURCE_DIR}/texts/*.json")
  set(languages "")
  foreach(t IN LISTS texts)
    if(NOT t MATCHES "^(0|[1-9][0-9]*)\\.json$")
      message(FATAL_ERROR "${SOURCE_DIR}/texts/${t}: text files are named after the language number, e.g. 0.json")
    endif()
    list(APPEND languages "${CMAKE_MATCH_1}")
  endforeach()
  list(LENGTH languages language_count)  # not if(NOT languages): the list "0" reads as false
  if(language_count EQUAL 0)
    message(FATAL_ERROR "${SOURCE_DIR}/texts/: no texts; at least 0.json (English) is needed")
  endif()
  list(SORT languages COMPARE NATURAL)
  set(local_strings "{")
  set(sep "")
  foreach(n IN LISTS languages)
    _glim_minified_json("${SOURCE_DIR}/texts/${n}.json" one)
    string(JSON one_type TYPE "${one}")
    if(NOT one_type STREQUAL "OBJECT")
      message(FATAL_ERROR "${SOURCE_DIR}/texts/${n}.json: expected one object of text keys to texts")
    endif()
    string(APPEND local_strings "${sep}\"${n}\":${one}")
    set(sep ",")
  endforeach()
  string(APPEND local_strings "}")

  set(default_scene "s00")
  if(EXISTS "${SOURCE_DIR}/data/default_scene.txt")
    file(READ "${SOURCE_DIR}/data/default_scene.txt" default_scene)
    string(STRIP "${default_scene}" default_scene)
  endif()

  set(names ItemSettings HintOrders AnswerOrders HaPics LocalStrings UDName DefaultScene)
  set(values item_settings hint_orders answer_orders hint_pictures local_strings EPISODE default_scene)
  set(header "// ${EPISODE}Data.h: the static data of ${EPISODE}, made by tools/cmake/GlimEmbed.cmake from\n")
  string(APPEND header "// content/${EPISODE}/ at build time. Do not edit: edit the content files.\n")
  string(APPEND header "#pragma once\n\nnamespace glim::embedded {\n")
  set(source "// ${EPISODE}Data.cpp: generated from content/${EPISODE}/ by tools/cmake/GlimEmbed.cmake; do not edit.\n")
  string(APPEND source "#include \"game/embedded/${EPISODE}Data.h\"\n\nnamespace glim::embedded {\n")
  foreach(name value IN ZIP_LISTS names values)
    _glim_cxx_literal("${${value}}" literal)
    string(APPEND header "extern const char* const ${EPISODE}_S_${name};\n")
    string(APPEND source "const char* const ${EPISODE}_S_${name} = ${literal};\n")
  endforeach()
  string(APPEND header "}  // namespace glim::embedded\n")
  string(APPEND source "}  // namespace glim::embedded\n")

  # Written only when changed, so touching a data file without changing its JSON recompiles nothing.
  file(MAKE_DIRECTORY "${OUT_DIR}")
  foreach(kind h cpp)
    if(kind STREQUAL "h")
      set(text "${header}")
    else()
      set(text "${source}")
    endif()
    set(target "${OUT_DIR}/${EPISODE}Data.${kind}")
    file(WRITE "${target}.tmp" "${text}")
    file(COPY_FILE "${target}.tmp" "${target}" ONLY_IF_DIFFERENT)
    file(REMOVE "${target}.tmp")
  endforeach()
  return()
endif()

# ---- configure time ----
set(_GLIM_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(glim_embed_episode_data episode)
  set(src "${PROJECT_SOURCE_DIR}/content/${episode}")
  if(NOT IS_DIRECTORY "${src}")
    return()
  endif()
  if(NOT TARGET glim_game)
    message(FATAL_ERROR "glim_embed_episode_data(${episode}): call it after add_library(glim_game ...)")
  endif()
  set(gen "${CMAKE_BINARY_DIR}/generated")
  set(out "${gen}/game/embedded")
  file(GLOB texts CONFIGURE_DEPENDS "${src}/texts/*.json")
  set(inputs "${src}/data/item_settings.json" "${src}/data/hint_orders.json"
             "${src}/data/answer_orders.json" "${src}/data/hint_pictures.json" ${texts})
  foreach(f IN LISTS inputs)
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "${f}: missing; content/${episode}/ needs its static data (see content/Testbed/README.md)")
    endif()
  endforeach()
  # Adding or removing an optional file changes the rule, so the configure step watches them.
  file(GLOB optional CONFIGURE_DEPENDS "${src}/data/default_scene.txt" "${src}/data/verbatim.txt")
  list(APPEND inputs ${optional})
  add_custom_command(
    OUTPUT "${out}/${episode}Data.h" "${out}/${episode}Data.cpp"
    COMMAND ${CMAKE_COMMAND} -DEPISODE=${episode} -DSOURCE_DIR=${src} -DOUT_DIR=${out} -P "${_GLIM_EMBED_SCRIPT}"
    DEPENDS ${inputs} "${_GLIM_EMBED_SCRIPT}"
    COMMENT "Embedding the static data of ${episode}"
    VERBATIM)
  target_sources(glim_game PRIVATE "${out}/${episode}Data.cpp" "${out}/${episode}Data.h")
  target_include_directories(glim_game PUBLIC "${gen}")
endfunction()
