// Points QtLogger's console lines at two streams of one kind for the lifetime of the object: a
// terminal (a pseudo-terminal each, in raw mode so that lines come back as written), a file or a
// pipe.
#pragma once

#include "tool/QtLogger.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace orvelle::test {

class ConsoleCapture {
public:
	enum class Kind { Terminal, File, Pipe };

	explicit ConsoleCapture(Kind kind = Kind::Terminal) : mOut(kind), mErr(kind) {
		QtLogger::setConsoleStreams(mOut.writer, mErr.writer);
	}
	~ConsoleCapture() {
		QtLogger::setConsoleStreams(nullptr, nullptr);
	}
	ConsoleCapture(const ConsoleCapture &) = delete;
	ConsoleCapture &operator=(const ConsoleCapture &) = delete;

	// Everything written so far.
	QString out() {
		return mOut.read();
	}
	QString err() {
		return mErr.read();
	}
	bool isReady() const {
		return mOut.writer && mErr.writer;
	}

private:
	struct Stream {
		explicit Stream(Kind kind) : kind(kind) {
			int writeEnd = -1;
			if (kind == Kind::File) {
				writer = std::tmpfile();
				return;
			}
			if (kind == Kind::Pipe) {
				int ends[2];
				if (pipe(ends) != 0) return;
				readEnd = ends[0];
				writeEnd = ends[1];
			} else {
				readEnd = posix_openpt(O_RDWR | O_NOCTTY);
				if (readEnd < 0 || grantpt(readEnd) != 0 || unlockpt(readEnd) != 0) return;
				writeEnd = open(ptsname(readEnd), O_RDWR | O_NOCTTY);
				termios raw;
				if (writeEnd < 0 || tcgetattr(writeEnd, &raw) != 0) return;
				cfmakeraw(&raw);
				tcsetattr(writeEnd, TCSANOW, &raw);
			}
			writer = fdopen(writeEnd, "w");
		}
		~Stream() {
			if (writer) std::fclose(writer);
			if (readEnd >= 0) close(readEnd);
		}

		QString read() {
			if (!writer) return QString();
			std::fflush(writer);
			if (kind == Kind::File) {
				const long end = std::ftell(writer);
				QByteArray bytes(end, '\0');
				std::rewind(writer);
				const size_t got = std::fread(bytes.data(), 1, size_t(end), writer);
				std::fseek(writer, 0, SEEK_END);
				return QString::fromLocal8Bit(bytes.left(qsizetype(got)));
			}
			// A terminal hands its lines over after the write returns: what was written is all
			// there once a mark written after it has come through.
			static const QByteArray Mark("\x1f<end of capture>\x1f");
			std::fputs(Mark.constData(), writer);
			std::fflush(writer);
			QByteArray pending;
			while (!pending.endsWith(Mark)) {
				pollfd ready{readEnd, POLLIN, 0};
				if (poll(&ready, 1, 10000) <= 0) break;
				char chunk[4096];
				const ssize_t got = ::read(readEnd, chunk, sizeof chunk);
				if (got <= 0) break;
				pending.append(chunk, got);
			}
			pending.chop(pending.endsWith(Mark) ? Mark.size() : 0);
			seen += pending;
			return QString::fromLocal8Bit(seen);
		}

		Kind kind;
		FILE *writer = nullptr;
		int readEnd = -1;
		QByteArray seen;
	};
	Stream mOut;
	Stream mErr;
};

} // namespace orvelle::test
