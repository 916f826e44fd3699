# The embedded artwork is rendered from code at build time (tools/artwork) and
# compiled in with juce_add_binary_data. Until the generator exists there is nothing
# to embed.
