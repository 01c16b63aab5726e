# glim_add_content_dir(SOURCE_DIR OUTPUT_DIR): build rules that turn one content folder into one folder
# of the build tree (docs/scene-format.md, "Content build"). Every episode, the lobby and any demo or test
# data go through this one function, so they all get the same layout and the same checks.
#
#   scenes/NAME.scene.json     -> NAME.csb                 scenec
#   art/PATH/NAME.svg          -> img/PATH/NAME.png        rsvg-convert, at the size the SVG declares
#   art/PATH/NAME.jpg.svg      -> img/PATH/NAME.jpg        rsvg-convert, then pngtojpeg
#   art/PATH/NAME.png|.jpg     -> img/PATH/NAME.png|.jpg   copied
#   sounds/NAME.EXT.sox        -> NAME.EXT                 sox (RunSoxRecipe.cmake)
#   atlases/NAME.atlas.json    -> NAME.plist + NAME.png    atlaspack
#   files/PATH                 -> PATH                     copied
#
# Each output is its own rule, so editing one file rebuilds only what comes from it. The outputs hang off a
# target per folder, and every such target off `content`, which is part of `all`. New files are picked up
# by the build itself (the globs re-run the configure step). Outside this project the tools can be given as
# GLIM_SCENEC, GLIM_ATLASPACK and GLIM_PNGTOJPEG (paths) instead of the targets of tools/.

set(_GLIM_CONTENT_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE INTERNAL "where the content build scripts live")

function(_glim_content_tool var target)
  if(TARGET ${target})
    set(${var} ${target} PARENT_SCOPE)
  else()
    string(TOUPPER "GLIM_${target}" _path_var)
    if(NOT ${_path_var})
      message(FATAL_ERROR "glim_add_content_dir: no target ${target} and no ${_path_var} given")
    endif()
    set(${var} "${${_path_var}}" PARENT_SCOPE)
  endif()
endfunction()

function(_glim_content_programs)
  find_program(GLIM_RSVG_CONVERT rsvg-convert)
  if(NOT GLIM_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: the content build rasterises the SVG art with it. "
                        "Install Debian's librsvg2-bin (scripts/setup does), then configure again.")
  endif()
  find_program(GLIM_SOX sox)
  if(NOT GLIM_SOX)
    message(FATAL_ERROR "sox not found: the content build makes the sounds from recipes with it. "
                        "Install Debian's sox and libsox-fmt-mp3 (scripts/setup does), then configure again.")
  endif()
endfunction()

# Sounds the game loads are .mp3 files; without libsox-fmt-mp3 sox writes none, and a build that quietly
# made .wav instead would ship files the game never finds. So ask sox once, and stop with the fix.
function(_glim_check_sox_writes format)
  if(DEFINED GLIM_SOX_WRITES_${format})
    if(NOT GLIM_SOX_WRITES_${format})
      message(FATAL_ERROR "sox cannot write .${format} files; install Debian's libsox-fmt-mp3, then delete "
                          "GLIM_SOX_WRITES_${format} from the cache (or the build folder) and configure again.")
    endif()
    return()
  endif()
  set(_probe "${CMAKE_BINARY_DIR}/CMakeFiles/glim_sox_probe.${format}")
  execute_process(COMMAND "${GLIM_SOX}" -n -r 8000 -c 1 "${_probe}" synth 0.01 sine 440
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE "${_probe}")
  if(_rc EQUAL 0)
    set(GLIM_SOX_WRITES_${format} ON CACHE INTERNAL "sox can write .${format}")
  else()
    set(GLIM_SOX_WRITES_${format} OFF CACHE INTERNAL "sox can write .${format}")
    message(FATAL_ERROR "sox cannot write .${format} files; install Debian's libsox-fmt-mp3, then delete "
                        "GLIM_SOX_WRITES_${format} from the cache (or the build folder) and configure again.")
  endif()
endfunction()

function(glim_add_content_dir src out)
  get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(out "${out}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  _glim_content_programs()
  _glim_content_tool(_scenec scenec)
  _glim_content_tool(_atlaspack atlaspack)
  _glim_content_tool(_pngtojpeg pngtojpeg)

  set(_outputs "")
  set(_pictures "")  # output paths relative to ${out}, for the atlas lists
  # Records one output, refusing two sources that would write the same file.
  macro(_glim_output file from)
    if("${file}" IN_LIST _outputs)
      message(FATAL_ERROR "${from}: makes ${file}, which another file of ${src} makes as well")
    endif()
    list(APPEND _outputs "${file}")
  endmacro()

  # Scenes, flat at the root.
  file(GLOB _scenes CONFIGURE_DEPENDS "${src}/scenes/*.scene.json")
  foreach(s IN LISTS _scenes)
    get_filename_component(_name "${s}" NAME)
    string(REGEX REPLACE "\\.scene\\.json$" "" _name "${_name}")
    set(_o "${out}/${_name}.csb")
    _glim_output("${_o}" "${s}")
    add_custom_command(OUTPUT "${_o}"
      COMMAND ${_scenec} "${s}" -o "${_o}"
      DEPENDS "${s}" ${_scenec}
      COMMENT "Compiling scene ${_name}.csb"
      VERBATIM)
  endforeach()

  # Art: SVG rasterised, PNG and JPEG copied, all under img/.
  file(GLOB_RECURSE _art CONFIGURE_DEPENDS "${src}/art/*.svg" "${src}/art/*.png" "${src}/art/*.jpg")
  foreach(a IN LISTS _art)
    file(RELATIVE_PATH _rel "${src}/art" "${a}")
    if(_rel MATCHES "\\.jpg\\.svg$")
      string(REGEX REPLACE "\\.svg$" "" _rel "${_rel}")
      set(_o "${out}/img/${_rel}")
      set(_tmp "${_o}.tmp.png")
      _glim_output("${_o}" "${a}")
      add_custom_command(OUTPUT "${_o}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/img"
        COMMAND "${GLIM_RSVG_CONVERT}" -f png -o "${_tmp}" "${a}"
        COMMAND ${_pngtojpeg} "${_tmp}" "${_o}"
        COMMAND ${CMAKE_COMMAND} -E remove "${_tmp}"
        DEPENDS "${a}" ${_pngtojpeg}
        COMMENT "Rasterising img/${_rel}"
        VERBATIM)
    elseif(_rel MATCHES "\\.svg$")
      string(REGEX REPLACE "\\.svg$" ".png" _rel "${_rel}")
      set(_o "${out}/img/${_rel}")
      _glim_output("${_o}" "${a}")
      list(APPEND _pictures "img/${_rel}")
      add_custom_command(OUTPUT "${_o}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/img"
        COMMAND "${GLIM_RSVG_CONVERT}" -f png -o "${_o}.tmp" "${a}"
        COMMAND ${CMAKE_COMMAND} -E rename "${_o}.tmp" "${_o}"
        DEPENDS "${a}"
        COMMENT "Rasterising img/${_rel}"
        VERBATIM)
    else()
      set(_o "${out}/img/${_rel}")
      _glim_output("${_o}" "${a}")
      if(_rel MATCHES "\\.png$")
        list(APPEND _pictures "img/${_rel}")
      endif()
      add_custom_command(OUTPUT "${_o}"
        COMMAND ${CMAKE_COMMAND} -E copy "${a}" "${_o}"
        DEPENDS "${a}"
        COMMENT "Copying img/${_rel}"
        VERBATIM)
    endif()
  endforeach()

  # Sounds, at the root.
  file(GLOB _sounds CONFIGURE_DEPENDS "${src}/sounds/*.sox")
  foreach(r IN LISTS _sounds)
    get_filename_component(_name "${r}" NAME)
    string(REGEX REPLACE "\\.sox$" "" _name "${_name}")
    get_filename_component(_ext "${_name}" LAST_EXT)
    if(_ext STREQUAL "")
      message(FATAL_ERROR "${r}: name the recipe after the sound it makes, e.g. itemget.mp3.sox")
    endif()
    string(SUBSTRING "${_ext}" 1 -1 _format)
    _glim_check_sox_writes(${_format})
    set(_o "${out}/${_name}")
    _glim_output("${_o}" "${r}")
    add_custom_command(OUTPUT "${_o}"
      COMMAND ${CMAKE_COMMAND} -DSOX=${GLIM_SOX} -DRECIPE=${r} -DOUT=${_o} -P "${_GLIM_CONTENT_DIR}/RunSoxRecipe.cmake"
      DEPENDS "${r}" "${_GLIM_CONTENT_DIR}/RunSoxRecipe.cmake"
      COMMENT "Making sound ${_name}"
      VERBATIM)
  endforeach()

  # Files copied as they are.
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${src}/files/*")
  foreach(f IN LISTS _files)
    file(RELATIVE_PATH _rel "${src}/files" "${f}")
    set(_o "${out}/${_rel}")
    _glim_output("${_o}" "${f}")
    add_custom_command(OUTPUT "${_o}"
      COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${_o}"
      DEPENDS "${f}"
      COMMENT "Copying ${_rel}"
      VERBATIM)
  endforeach()

  # Atlases, from the pictures made above. The list is read here, at configure time, because the build
  # needs to know which pictures an atlas depends on; editing a list re-runs the configure step.
  file(GLOB _atlases CONFIGURE_DEPENDS "${src}/atlases/*.atlas.json")
  foreach(l IN LISTS _atlases)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${l}")
    get_filename_component(_name "${l}" NAME)
    string(REGEX REPLACE "\\.atlas\\.json$" "" _name "${_name}")
    file(READ "${l}" _text)
    string(JSON _count ERROR_VARIABLE _err LENGTH "${_text}" inputs)
    if(_err)
      message(FATAL_ERROR "${l}: expected {\"inputs\": [picture paths], \"base\": folder}: ${_err}")
    endif()
    string(JSON _base ERROR_VARIABLE _err GET "${_text}" base)
    if(_err)
      set(_base "")
    endif()
    set(_inputs "")
    if(_count GREATER 0)
      math(EXPR _last "${_count} - 1")
      foreach(i RANGE ${_last})
        string(JSON _entry ERROR_VARIABLE _err GET "${_text}" inputs ${i})
        if(_err OR _entry STREQUAL "")
          message(FATAL_ERROR "${l}: inputs[${i}] must be a picture path such as \"img/items/key_i.png\" or a folder \"img/items/\"")
        endif()
        if(_entry MATCHES "/$")
          set(_found OFF)
          foreach(p IN LISTS _pictures)
            string(FIND "${p}" "${_entry}" _at)
            if(_at EQUAL 0)
              list(APPEND _inputs "${out}/${p}")
              set(_found ON)
            endif()
          endforeach()
          if(NOT _found)
            message(FATAL_ERROR "${l}: inputs[${i}] \"${_entry}\": the build makes no PNG picture in that folder")
          endif()
        elseif("${_entry}" IN_LIST _pictures)
          list(APPEND _inputs "${out}/${_entry}")
        else()
          message(FATAL_ERROR "${l}: inputs[${i}] \"${_entry}\": the build makes no such PNG picture (paths are output paths, img/...)")
        endif()
      endforeach()
    endif()
    list(REMOVE_DUPLICATES _inputs)
    if(NOT _inputs)
      message(FATAL_ERROR "${l}: \"inputs\" names no picture")
    endif()
    set(_plist "${out}/${_name}.plist")
    set(_png "${out}/${_name}.png")
    _glim_output("${_plist}" "${l}")
    _glim_output("${_png}" "${l}")
    add_custom_command(OUTPUT "${_plist}" "${_png}"
      COMMAND ${_atlaspack} -o "${_plist}" --base "${out}/${_base}" ${_inputs}
      DEPENDS ${_inputs} "${l}" ${_atlaspack}
      COMMENT "Packing atlas ${_name}.plist"
      VERBATIM)
  endforeach()

  file(RELATIVE_PATH _id "${CMAKE_BINARY_DIR}" "${out}")
  string(MAKE_C_IDENTIFIER "content_${_id}" _target)
  add_custom_target(${_target} DEPENDS ${_outputs})
  if(NOT TARGET content)
    add_custom_target(content ALL)
  endif()
  add_dependencies(content ${_target})
endfunction()
