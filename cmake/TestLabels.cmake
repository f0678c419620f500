# The labels that divide the suite. Every ctest test carries exactly one, given where the test is
# added (ctest's properties can only be set in the folder that adds the test):
#
#   unit     the model's and the handlers' tests: fast, no display (`ctest -L unit`)
#   window   the Qt window and its widgets on Qt's offscreen platform
#   system   the whole program: Xvfb, the package, memcheck, the screen reader, the catalogue
#   browser  the page in real browsers (tests/web/)
#   lint     checks of the tree's form (formatting, the layers' includes)
#
# A test added anywhere takes its label with sternwirbel_label(<label> <test>...); a check of the
# tree's form takes `lint`. At the end of configuration a test without a label, or with one not
# in this list, fails the configuration, so that no test falls out of the subsets unnoticed.
# tools/test.sh runs every test whatever its label.

set(STERNWIRBEL_TEST_LABELS unit window system browser lint)

function(sternwirbel_label label)
  if(NOT label IN_LIST STERNWIRBEL_TEST_LABELS)
    list(JOIN STERNWIRBEL_TEST_LABELS ", " known)
    message(FATAL_ERROR "sternwirbel_label: '${label}' is none of ${known}")
  endif()
  set_tests_properties(${ARGN} PROPERTIES LABELS ${label})
  set_property(GLOBAL APPEND PROPERTY STERNWIRBEL_LABELLED_TESTS ${ARGN})
endfunction()

# The tests of <dir> and of every folder below it, in the list <out>.
function(_sternwirbel_tests_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY TESTS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _sternwirbel_tests_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_sternwirbel_check_labels)
  _sternwirbel_tests_below(${PROJECT_SOURCE_DIR} unlabelled)
  get_property(labelled GLOBAL PROPERTY STERNWIRBEL_LABELLED_TESTS)
  if(labelled)
    list(REMOVE_ITEM unlabelled ${labelled})
  endif()
  if(unlabelled)
    list(JOIN unlabelled " " names)
    list(JOIN STERNWIRBEL_TEST_LABELS ", " known)
    message(FATAL_ERROR "Tests without a label (cmake/TestLabels.cmake): ${names}. Give each "
                        "one with sternwirbel_label(<label> <test>), <label> one of ${known}.")
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _sternwirbel_check_labels)
