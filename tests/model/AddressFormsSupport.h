// What the forms' test reads of a road's outcome, with rules of its own rather than the program's:
// the place a call goes, the SIP addresses a log line or a notice shows, the pieces of a password
// (as written and Base64-encoded), control characters; and the shell's half of remote
// provisioning, which the model tests have no user interface for.
#pragma once

#include "app/App.h"
#include "model/core/CoreModel.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <functional>
#include <kestrova/core.h>

namespace orvelle::test {

// Where a call goes: the scheme's security, the user unescaped, the host and the port (0: none).
struct Target {
	bool secure = false;
	QString user;
	QString host;
	int port = 0;

	// Hosts without case, brackets or escapes: "[FE80::1%25eth0]" is "fe80::1%eth0".
	static QString bareHost(const QString &host) {
		QString bare = QUrl::fromPercentEncoding(host.toLower().toUtf8());
		if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']'))) bare = bare.mid(1, bare.size() - 2);
		return bare;
	}
	bool operator==(const Target &other) const {
		return secure == other.secure && user == other.user && port == other.port &&
		       bareHost(host) == bareHost(other.host);
	}
};

// Whether a character is one that no line may show raw: a control, a line or paragraph
// separator, or a format character (a bidirectional control, a zero-width character), which a
// reader does not see but which turns what the line reads as.
inline bool unseen(char32_t c) {
	switch (QChar::category(c)) {
	case QChar::Other_Control:
	case QChar::Other_Format:
	case QChar::Separator_Line:
	case QChar::Separator_Paragraph:
		return true;
	default:
		return false;
	}
}

// A text as a report may print it: unseen characters as escapes, and not too long.
inline QString visible(const QString &text) {
	QString shown;
	for (const char32_t c : text.toUcs4()) {
		if (c == U'\n')
			shown += QStringLiteral("\\n");
		else if (c == U'\r')
			shown += QStringLiteral("\\r");
		else if (QChar::category(c) == QChar::Other_Control)
			shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar('0'));
		else if (unseen(c))
			shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar('0'));
		else
			shown += QChar::fromUcs4(c);
	}
	return shown.size() > 400 ? shown.left(400) + QStringLiteral("…") : shown;
}

inline QString describe(const Target &target) {
	return QStringLiteral("%1:%2%3%4")
	    .arg(target.secure ? "sips" : "sip", target.user.isEmpty() ? QString() : visible(target.user) + "@",
	         target.host, target.port ? QStringLiteral(":%1").arg(target.port) : QString());
}

inline QString describe(const QList<Target> &targets) {
	QStringList texts;
	for (const Target &target : targets)
		texts << describe(target);
	return texts.isEmpty() ? QStringLiteral("nowhere") : texts.join(QStringLiteral(" or "));
}

// The SIP addresses a line shows (the program's own schemes among them), read as a person reads
// one: the user up to the first "@" and its escapes decoded, then the host and the port; what
// follows (parameters, "?…", the end of a sentence) is left.
inline QList<Target> addressesShown(const QString &line) {
	static const QRegularExpression uri(QStringLiteral("(?<![\\w.+-])((?:orvelle-)?sips?(?:-orvelle)?):([^\\s<>`\"]*)"),
	                                    QRegularExpression::CaseInsensitiveOption);
	QList<Target> shown;
	for (auto matches = uri.globalMatch(line); matches.hasNext();) {
		const QRegularExpressionMatch match = matches.next();
		const QString scheme = match.captured(1).toLower();
		QString rest = match.captured(2);
		Target target;
		target.secure = scheme.startsWith(QLatin1String("sips")) || scheme.endsWith(QLatin1String("sips"));
		if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
			const QString userInfo = rest.left(at);
			target.user = QUrl::fromPercentEncoding(userInfo.left(userInfo.indexOf(QLatin1Char(':'))).toUtf8());
			rest = rest.mid(at + 1);
		}
		qsizetype end = 0;
		if (rest.startsWith(QLatin1Char('['))) {
			end = rest.indexOf(QLatin1Char(']'));
			end = end < 0 ? rest.size() : end + 1;
		} else {
			while (end < rest.size() && ((rest[end].unicode() < 128 && rest[end].isLetterOrNumber()) ||
			                             rest[end] == QLatin1Char('-') || rest[end] == QLatin1Char('.')))
				++end;
		}
		target.host = rest.left(end);
		if (target.host.endsWith(QLatin1Char('.'))) target.host.chop(1);
		rest = rest.mid(end);
		if (rest.startsWith(QLatin1Char(':'))) {
			qsizetype digits = 1;
			while (digits < rest.size() && rest[digits].isDigit())
				++digits;
			target.port = rest.mid(1, digits - 1).toInt();
		}
		shown << target;
	}
	return shown;
}

// The first unseen character of a text, escaped; empty when it holds none.
inline QString controlIn(const QString &text) {
	for (const char32_t c : text.toUcs4())
		if (unseen(c)) return visible(QStringView(QChar::fromUcs4(c)).toString());
	return QString();
}

// What a line may not show of a password that holds the marker: four characters of it as
// written, and six characters of it Base64-encoded in either alphabet at each of the three
// alignments a text can put it at (the characters that depend on the six alone).
inline QStringList leakPieces(const QString &marker) {
	QStringList pieces;
	for (qsizetype at = 0; at + 4 <= marker.size(); ++at)
		pieces << marker.mid(at, 4);
	for (qsizetype at = 0; at + 6 <= marker.size(); ++at) {
		const QByteArray piece = marker.mid(at, 6).toUtf8();
		for (int shift = 0; shift < 3; ++shift) {
			const QByteArray encoded = (QByteArray(shift, 'x') + piece).toBase64();
			const int first = (8 * shift + 5) / 6;
			const int end = 8 * int(shift + piece.size()) / 6;
			const QString stable = QString::fromLatin1(encoded.mid(first, end - first));
			pieces << stable
			       << QString(stable)
			              .replace(QLatin1Char('+'), QLatin1Char('-'))
			              .replace(QLatin1Char('/'), QLatin1Char('_'));
		}
	}
	pieces.removeDuplicates();
	return pieces;
}

// The shell's half of remote provisioning as App::connectCoreModel wires it, for a driver of the
// model tests: the request of a command line is applied without asking, the restart it brings
// stops the core and starts a new one (the user interface, which the tests do not have, is not
// rebuilt), and the configuring status and the failures reach the application object, which logs
// them and shows them. A link's request would wait for the user's yes, which never comes here.
class ProvisioningShell : public QObject {
public:
	ProvisioningShell() {
		CoreModel *driver = CoreModel::getInstance().get();
		connect(
		    driver, &CoreModel::requestFetchConfig, this,
		    [this](QString path, bool askForConfirmation) {
			    if (askForConfirmation) return;
			    toUi([this, path] { toCore([path] { CoreModel::getInstance()->setFetchConfig(path); }); });
		    },
		    Qt::DirectConnection);
		connect(
		    driver, &CoreModel::requestRestart, this,
		    [this] {
			    toUi([this] {
				    App::getInstance()->setIsRestarting(true);
				    toCore([] {
					    const auto model = CoreModel::getInstance();
					    model->getCore()->stop();
					    model->start();
				    });
			    });
		    },
		    Qt::DirectConnection);
		connect(
		    driver, &CoreModel::configuringStatus, this,
		    [this](const auto &, kestrova::ConfiguringState status, const std::string &message) {
			    const QString text = QString::fromStdString(message);
			    toUi([status, text] { App::getInstance()->onConfiguringStatus(int(status), text); });
		    },
		    Qt::DirectConnection);
		connect(
		    driver, &CoreModel::fetchConfigFailed, this,
		    [](QString message) { App::getInstance()->onFetchConfigFailed(message); }, Qt::DirectConnection);
	}
	// A hop of the request is still on its way. The restart ends with the configuring status of
	// the new core, when it has one to report.
	bool busy() const {
		return mPending > 0;
	}

private:
	void toUi(std::function<void()> fn) {
		hop(QCoreApplication::instance(), std::move(fn));
	}
	void toCore(std::function<void()> fn) {
		hop(CoreModel::getInstance().get(), std::move(fn));
	}
	void hop(QObject *context, std::function<void()> fn) {
		++mPending;
		QMetaObject::invokeMethod(
		    context,
		    [this, fn = std::move(fn)] {
			    fn();
			    --mPending;
		    },
		    Qt::QueuedConnection);
	}

	std::atomic<int> mPending{0};
};

} // namespace orvelle::test
