# Runs one sound recipe: `cmake -DSOX=... -DRECIPE=file.wav.sox -DOUT=file.wav -P RunSoxRecipe.cmake`.
# A recipe is one line of sox arguments with the word OUT where the output goes (blank lines and lines
# starting with # are skipped). The sound is made under a temporary name and renamed at the end, so a
# failed run leaves no finished-looking file for the build to trust.
# CMake wraps the text of a fatal error; the author's FILE:LINE:COLUMN line is printed as it is first.
macro(_recipe_fail text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "the sound ${OUT} was not made")
endmacro()

foreach(v SOX RECIPE OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "RunSoxRecipe.cmake needs -D${v}=...")
  endif()
endforeach()

# UTF-8, or a comment with an accented letter would split its line and hide the recipe after it.
file(STRINGS "${RECIPE}" _lines ENCODING UTF-8)
set(_line "")
set(_number 0)
foreach(l IN LISTS _lines)
  math(EXPR _number "${_number} + 1")
  string(STRIP "${l}" l)
  if(l STREQUAL "" OR l MATCHES "^#")
    continue()
  endif()
  set(_line "${l}")
  break()
endforeach()
if(_line STREQUAL "")
  _recipe_fail("${RECIPE}:1:1: the recipe is empty; expected one line of sox arguments with OUT where the output goes")
endif()

separate_arguments(_args UNIX_COMMAND "${_line}")
list(FIND _args OUT _at)
list(FILTER _args EXCLUDE REGEX "^OUT$")
list(LENGTH _args _without)
separate_arguments(_all UNIX_COMMAND "${_line}")
list(LENGTH _all _with)
math(EXPR _outs "${_with} - ${_without}")
if(NOT _outs EQUAL 1)
  _recipe_fail("${RECIPE}:${_number}:1: the recipe must name the output exactly once, as the word OUT (found ${_outs})")
endif()

get_filename_component(_dir "${OUT}" DIRECTORY)
get_filename_component(_name "${OUT}" NAME)
get_filename_component(_ext "${OUT}" LAST_EXT)
set(_temp "${_dir}/.${_name}.tmp${_ext}")
list(INSERT _args ${_at} "${_temp}")
file(MAKE_DIRECTORY "${_dir}")
get_filename_component(_recipe_dir "${RECIPE}" DIRECTORY)
execute_process(COMMAND "${SOX}" ${_args}
                WORKING_DIRECTORY "${_recipe_dir}"
                RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  file(REMOVE "${_temp}")
  string(STRIP "${_err}" _err)
  _recipe_fail("${RECIPE}:${_number}:1: sox failed: ${_err}")
endif()
file(RENAME "${_temp}" "${OUT}")
