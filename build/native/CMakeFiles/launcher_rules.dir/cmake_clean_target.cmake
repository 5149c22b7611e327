file(REMOVE_RECURSE
  "liblauncher_rules.a"
)
