# cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake
#
# Fails when an include runs against the layers. Layers, bottom to top:
#   platform (no widgets) -> platform/ui -> core -> kit -> categories/<name> -> app
# A file may include its own layer and those below it. A category includes
# only its own folder, and a category's model/ builds without widgets: it
# includes no kit, no platform/ui and nothing of its own ui/.

set(violations "")

function(check_file file allowed forbidden)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    # Includes relative to the file's own folder stay inside it.
    if(NOT inc MATCHES "/")
      continue()
    endif()
    set(ok FALSE)
    foreach(prefix IN LISTS allowed)
      string(FIND "${inc}" "${prefix}" pos)
      if(pos EQUAL 0)
        set(ok TRUE)
      endif()
    endforeach()
    foreach(prefix IN LISTS forbidden)
      string(FIND "${inc}" "${prefix}" pos)
      if(pos EQUAL 0)
        set(ok FALSE)
      endif()
    endforeach()
    if(NOT ok)
      set(violations "${violations}\n  ${rel}: #include \"${inc}\"" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

macro(check_glob pattern allowed forbidden)
  if(${pattern} STREQUAL platform)
    # platform/ui is a layer of its own
    file(GLOB files ${SOURCE_DIR}/${pattern}/*.h ${SOURCE_DIR}/${pattern}/*.cpp)
  else()
    file(GLOB_RECURSE files ${SOURCE_DIR}/${pattern}/*.h ${SOURCE_DIR}/${pattern}/*.cpp)
  endif()
  foreach(f IN LISTS files)
    check_file(${f} "${allowed}" "${forbidden}")
  endforeach()
endmacro()

check_glob(platform "platform/" "platform/ui/")
check_glob(platform/ui "platform/" "")
check_glob(core "platform/;core/" "platform/ui/")
check_glob(kit "platform/;core/;kit/" "")

file(GLOB categories LIST_DIRECTORIES true ${SOURCE_DIR}/categories/*)
foreach(dir IN LISTS categories)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(name ${dir} NAME)
  check_glob(categories/${name} "platform/;core/;kit/;categories/${name}/" "")
  check_glob(categories/${name}/model "platform/;core/;categories/${name}/model/" "platform/ui/")
endforeach()

check_glob(app "platform/;core/;kit/;categories/;app/" "")

if(violations)
  message(FATAL_ERROR "Includes that run against the layers:${violations}")
endif()
message(STATUS "Every include runs down the layers.")
