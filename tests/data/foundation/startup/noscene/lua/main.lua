print("nothing to show")
