"""Builds each car once, as a small model in space, and draws that model from above and from the front corner.

x runs from the tail (0) to the nose (100), y up from the road, z from the middle towards the near side.
"""
