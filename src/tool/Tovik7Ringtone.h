// Ringtones: the list the ringtone chooser offers (the shipped catalogue and the current
// ringtone) and the import of a chosen file into the ringtone store, a folder of copies named by
// the SHA-256 of their content. Stateless; runs in the calling thread.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>

class Tovik7Ringtone {
public:
	// Stored path and error text: exactly one of them is empty.
	struct ImportResult {
		QString path;
		QString error;
	};

	// Largest ringtone imported or hashed, in bytes.
	static constexpr qint64 MaxSize = 20 * 1024 * 1024;

	// Maps {"name", "source" (file URL), "selected"} of the catalogue
	// "tovik7/ringtones/catalog.json" under packageFolder, the current ringtone selected (by path
	// or by content); a current ringtone that matches no entry comes first, "<name> (custom)".
	static QVariantList presets(const QString &packageFolder, const QString &currentPath);
	// Checks a local WAV or MKV file and copies it into storeFolder.
	static ImportResult importFile(const QUrl &source, const QString &storeFolder);
};
