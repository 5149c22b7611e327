file(REMOVE_RECURSE
  "libwine_test_support.a"
)
