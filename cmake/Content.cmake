# The bake turns content/ into the folder that the game reads, beside bin/. Its cache serves every
# preset; HEARTHSIDE_BAKE_CACHE in the environment moves it.
set(HEARTHSIDE_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/hearthside)
set(bake_cache ${PROJECT_SOURCE_DIR}/build/bake-cache)
if(DEFINED ENV{HEARTHSIDE_BAKE_CACHE})
    set(bake_cache $ENV{HEARTHSIDE_BAKE_CACHE})
endif()

file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(bake ${bake_sources})
target_include_directories(bake PRIVATE tools src)
target_compile_options(bake PRIVATE -O2 -g0)
target_link_libraries(bake PRIVATE fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml PkgConfig::rsvg
                                   Threads::Threads)

# The list is a dependency too, so that removing a source bakes again.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/*)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/content.list CONTENT "${content_sources}" @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/content.stamp
    COMMAND bake content ${HEARTHSIDE_CONTENT_DIR} ${bake_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/content.stamp
    DEPENDS bake ${content_sources} ${PROJECT_BINARY_DIR}/content.list
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the content")
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content.stamp)
