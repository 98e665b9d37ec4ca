"""One module a kind of asset, each with a `build(workshop)`."""
