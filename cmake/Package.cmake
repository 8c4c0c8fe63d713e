# The CasualKit package: engine/ and the template (libraries, content, hosts) installed by
# `cmake --install` as static libraries, their headers and a CMake package config, so that a
# game outside the tree says find_package(CasualKit) and links CasualKit::<name>. <name> is the
# library's name here with a leading kit_ removed (kit_framework: CasualKit::framework,
# engine_core: CasualKit::engine_core); CasualKit::kit links all of them.

include(CMakePackageConfigHelpers)

set(CASUALKIT_VERSION 0.1.0)
set(CASUALKIT_CONFIG_DIR lib/cmake/CasualKit)
set(CASUALKIT_DATA_DESTINATION share/casualkit)

# The template's libraries among the project's: the engine's and the kit's.
function(casualkit_libraries out)
    facesculpt_project_targets(targets)
    set(libraries "")
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC|INTERFACE)_LIBRARY$" AND target MATCHES "^(engine|kit_)")
            list(APPEND libraries ${target})
        endif()
    endforeach()
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# The headers of the folders the libraries are built from, under include/casualkit with the
# tree's layout. engine/ goes whole: engine_core spans its timers and tween folders.
function(casualkit_install_headers libraries)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/engine/ DESTINATION include/casualkit/engine
        FILES_MATCHING PATTERN "*.h")
    foreach(library ${libraries})
        get_target_property(folder ${library} SOURCE_DIR)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(NOT relative MATCHES "^engine")
            file(GLOB headers ${folder}/*.h)
            install(FILES ${headers} DESTINATION include/casualkit/${relative})
        endif()
    endforeach()
endfunction()

function(casualkit_install_package)
    casualkit_libraries(libraries)
    add_library(kit INTERFACE)
    target_link_libraries(kit INTERFACE ${libraries})
    # Builds what the package installs (make install builds it beside the game).
    add_custom_target(casualkit)
    add_dependencies(casualkit ${libraries})
    foreach(library ${libraries})
        string(REGEX REPLACE "^kit_" "" exportName ${library})
        set_target_properties(${library} PROPERTIES EXPORT_NAME ${exportName})
    endforeach()

    install(TARGETS ${libraries} kit EXPORT CasualKitTargets ARCHIVE DESTINATION lib/casualkit)
    install(EXPORT CasualKitTargets NAMESPACE CasualKit:: DESTINATION ${CASUALKIT_CONFIG_DIR})
    casualkit_install_headers("${libraries}")

    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/CasualKitConfig.cmake.in
        ${PROJECT_BINARY_DIR}/CasualKitConfig.cmake INSTALL_DESTINATION ${CASUALKIT_CONFIG_DIR}
        PATH_VARS CASUALKIT_DATA_DESTINATION)
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/CasualKitConfigVersion.cmake
        VERSION ${CASUALKIT_VERSION} COMPATIBILITY SameMinorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/CasualKitConfig.cmake
        ${PROJECT_BINARY_DIR}/CasualKitConfigVersion.cmake
        ${PROJECT_SOURCE_DIR}/cmake/modules/FindRecastNavigation.cmake
        DESTINATION ${CASUALKIT_CONFIG_DIR})

    # What the template's content reads at run time: the interface's sprites, the bots' state
    # graph and the material patterns.
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Resources/Sprites
        DESTINATION ${CASUALKIT_DATA_DESTINATION}/Resources)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/bots ${PROJECT_SOURCE_DIR}/assets/materials
        DESTINATION ${CASUALKIT_DATA_DESTINATION})
endfunction()
