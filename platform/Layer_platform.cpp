// Keeps the archive non-empty while the folder fills.
