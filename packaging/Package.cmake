# The Debian package (`make package`, CPack's DEB generator) and what an install holds beyond the
# program, its assets, desktop entry and icons: the version, the manual page, the AppStream
# metadata, the copyright file and the changelog. The version is the project's.
set(CATALOGUE_PACKAGE_NAME addon-catalogue)
set(CATALOGUE_APPSTREAM_ID com.addoncatalogue.app)
set(CATALOGUE_MAINTAINER "Add-on Catalogue developers <developers@addoncatalogue.com>")
set(CATALOGUE_SCREENSHOTS_URL "https://addoncatalogue.com/screens" CACHE STRING
    "Where the software centre fetches the pictures of docs/screens from")
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

target_compile_definitions(addon_catalogue PRIVATE CATALOGUE_VERSION="${PROJECT_VERSION}")

# The changelog's latest entry must be this version; its date is the release's in the metadata.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^${CATALOGUE_PACKAGE_NAME} \\(([^)]+)\\)"
   OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the latest entry, '${changelog_head}', "
                      "is not version ${PROJECT_VERSION}")
endif()
set(RELEASE_DATE "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    if(month LESS 10)
      set(month 0${month})
    endif()
    set(RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(RELEASE_DATE STREQUAL "" OR RELEASE_DATE MATCHES "-00-")
  message(FATAL_ERROR "packaging/changelog: the latest entry has no date such as "
                      "'Fri, 01 Jan 2027 00:00:00 +0000'")
endif()

set(APPSTREAM_ID ${CATALOGUE_APPSTREAM_ID})
set(SCREENSHOTS_URL ${CATALOGUE_SCREENSHOTS_URL})
set(CATALOGUE_METAINFO ${packaging_out}/${CATALOGUE_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/addon-catalogue.metainfo.xml.in ${CATALOGUE_METAINFO} @ONLY)

# The manual page is what the program prints from its option tables.
set(man_page ${packaging_out}/addon_catalogue.6.gz)
set(changelog_gz ${packaging_out}/changelog.gz)
add_custom_command(OUTPUT ${man_page}
                   COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:addon_catalogue>
                           -DARGUMENT=--print-man-page -DOUTPUT=${man_page}
                           -P ${CMAKE_CURRENT_LIST_DIR}/WriteCompressed.cmake
                   DEPENDS addon_catalogue ${CMAKE_CURRENT_LIST_DIR}/WriteCompressed.cmake VERBATIM)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_LIST_DIR}/changelog
                           -DOUTPUT=${changelog_gz} -P ${CMAKE_CURRENT_LIST_DIR}/WriteCompressed.cmake
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
                           ${CMAKE_CURRENT_LIST_DIR}/WriteCompressed.cmake VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${man_page} ${changelog_gz})

install(FILES ${man_page} DESTINATION share/man/man6)
install(FILES ${CATALOGUE_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${changelog_gz}
        DESTINATION share/doc/${CATALOGUE_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CATALOGUE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Add-on Catalogue developers")
set(CPACK_PACKAGE_CONTACT ${CATALOGUE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs with DESTDIR, so that the desktop entry names /usr/bin, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CATALOGUE_MAINTAINER})
# Not "games": that section wants the program in /usr/games, and this one catalogues add-ons.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "catalogue of game add-ons to unlock and hand to the game
Add-on Catalogue lists add-ons for a block-building game as cards. Each
add-on has a page with its description and pictures; it is unlocked by
watching an ad (the ad networks are simulated), its file is prepared and
handed to the game with the desktop's open-with program.")
# The libraries come from the program itself (dpkg-shlibdeps); the font and xdg-open are files
# and a program it uses at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)

# Tests are known only once CTest is included, after this file.
function(catalogue_add_package_tests)
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_test(NAME package_metainfo
           COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/check-metainfo.sh ${CATALOGUE_METAINFO}
                   ${CMAKE_SOURCE_DIR}/docs/screens)
  # Builds the package from this build (lintian, contents, a road through the unpacked program).
  add_test(NAME package_deb
           COMMAND ${CMAKE_COMMAND} -E env CPACK=${CMAKE_CPACK_COMMAND}
                   ${CMAKE_SOURCE_DIR}/tests/packaging/check-package.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:recording_opener> ${CMAKE_SOURCE_DIR}/tests/scripts/road-interstitial.script)
  set_tests_properties(package_metainfo package_deb PROPERTIES LABELS package)
  set_tests_properties(package_deb PROPERTIES TIMEOUT 600)
endfunction()
cmake_language(DEFER CALL catalogue_add_package_tests)
