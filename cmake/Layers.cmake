# The libraries that every layer uses, with their headers compiled once.
add_library(Basics OBJECT ${CMAKE_SOURCE_DIR}/cmake/Basics.cpp)
target_include_directories(Basics PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(Basics PUBLIC GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(Basics PUBLIC Boost::headers Threads::Threads fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(Basics PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Basics.h)

# add_layer(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <library>...]): a library of every source in the folders.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "EXCEPT" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  if(LAYER_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
  endif()
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/Basics.cpp)
  target_link_libraries(${name} PUBLIC Basics ${LAYER_USES})
  target_precompile_headers(${name} REUSE_FROM Basics)
endfunction()
