// The address forms of remote provisioning, apart from the driver that uses them, so that the
// checks hold whichever road (command line, link, settings page) a request takes.
#pragma once

#include <QString>

class FetchConfig {
public:
	// A provisioning address as the driver accepts it: an address with a scheme is returned
	// unchanged; a file name becomes "file://" and the absolute path of the file (given as is, or
	// found in the configuration folder), what would end the path escaped. *error is set when
	// that file does not exist. An empty path comes back empty with *error false.
	static QString getFetchConfig(const QString &path, bool *error);
	// getFetchConfig without its warning: empty when the path names no file. The lines that show
	// a provisioning address read it so, as the driver does.
	static QString addressOf(const QString &path);

	// The text handed to the core: backslashes as slashes, then fully percent-encoded (a blank
	// becomes %20).
	static QString toProvisioningUri(const QString &path);
};
