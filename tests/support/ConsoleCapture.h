// Points QtLogger's console lines at two temporary files for the lifetime of the object.
#pragma once

#include "tool/QtLogger.h"

#include <QString>
#include <cstdio>

namespace orvelle::test {

class ConsoleCapture {
public:
	ConsoleCapture() : mOut(std::tmpfile()), mErr(std::tmpfile()) {
		QtLogger::setConsoleStreams(mOut, mErr);
	}
	~ConsoleCapture() {
		QtLogger::setConsoleStreams(nullptr, nullptr);
		std::fclose(mOut);
		std::fclose(mErr);
	}
	ConsoleCapture(const ConsoleCapture &) = delete;
	ConsoleCapture &operator=(const ConsoleCapture &) = delete;

	QString out() const {
		return read(mOut);
	}
	QString err() const {
		return read(mErr);
	}

private:
	static QString read(FILE *file) {
		std::fflush(file);
		const long end = std::ftell(file);
		QByteArray bytes(end, '\0');
		std::rewind(file);
		const size_t got = std::fread(bytes.data(), 1, size_t(end), file);
		std::fseek(file, 0, SEEK_END);
		return QString::fromLocal8Bit(bytes.left(qsizetype(got)));
	}
	FILE *mOut;
	FILE *mErr;
};

} // namespace orvelle::test
