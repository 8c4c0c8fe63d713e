# Recast (navigation mesh building) and Detour (queries, crowd) as Debian's librecast-dev ships
# them: headers and static libraries, no CMake package of their own. Defines the imported
# targets RecastNavigation::Recast, RecastNavigation::Detour and RecastNavigation::DetourCrowd.
# Installed with the CasualKit package, whose engine_navigation links them.
find_path(RecastNavigation_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY Recast)
find_library(RecastNavigation_Detour_LIBRARY Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY DetourCrowd)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RecastNavigation REQUIRED_VARS
    RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY RecastNavigation_Detour_LIBRARY
    RecastNavigation_DetourCrowd_LIBRARY)

if(RecastNavigation_FOUND)
    foreach(part Recast Detour DetourCrowd)
        if(NOT TARGET RecastNavigation::${part})
            add_library(RecastNavigation::${part} UNKNOWN IMPORTED)
            # An imported target's headers are system headers: the warning flags are for our
            # code, not for Recast's.
            set_target_properties(RecastNavigation::${part} PROPERTIES
                IMPORTED_LOCATION "${RecastNavigation_${part}_LIBRARY}"
                INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
        endif()
    endforeach()
    set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY
        INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
endif()
