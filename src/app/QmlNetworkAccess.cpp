#include "QmlNetworkAccess.h"

#include "tool/providers/ContactPhoto.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
// The answer to a request that is not sent: an error, told from the event loop as a reply is.
class RefusedReply : public QNetworkReply {
public:
	RefusedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, QObject *parent)
	    : QNetworkReply(parent) {
		setRequest(request);
		setUrl(request.url());
		setOperation(operation);
		setOpenMode(QIODevice::ReadOnly);
		setError(ContentAccessDenied, QStringLiteral("Not fetched: the address is on no host of the program's own"));
		QTimer::singleShot(0, this, [this] {
			setFinished(true);
			emit errorOccurred(ContentAccessDenied);
			emit finished();
		});
	}
	void abort() override {
	}
	qint64 bytesAvailable() const override {
		return 0;
	}
	bool isSequential() const override {
		return true;
	}

protected:
	qint64 readData(char *, qint64) override {
		return -1;
	}
};

class GuardedNetworkAccess : public QNetworkAccessManager {
public:
	GuardedNetworkAccess(const QmlNetworkAccess &rule, QObject *parent) : QNetworkAccessManager(parent), mRule(rule) {
	}

protected:
	QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
	                             QIODevice *outgoingData) override {
		if (mRule.allowed(request.url())) {
			// A redirect is a request the manager would send on its own, past this check: it is
			// followed only to an address allowed here.
			QNetworkRequest guarded(request);
			guarded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
			QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, guarded, outgoingData);
			connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl &target) {
				if (mRule.allowed(target)) {
					emit reply->redirectAllowed();
					return;
				}
				qDebug().noquote() << QStringLiteral("[QmlNetworkAccess]: refused a redirect to %1")
				                          .arg(target.host(QUrl::EncodeUnicode));
				reply->abort();
			});
			return reply;
		}
		// The host alone: the path and the query may hold what is not for the log.
		qDebug().noquote() << QStringLiteral("[QmlNetworkAccess]: refused a fetch from %1")
		                          .arg(request.url().host(QUrl::EncodeUnicode));
		return new RefusedReply(request, operation, this);
	}

private:
	const QmlNetworkAccess &mRule;
};
} // namespace

QmlNetworkAccess::QmlNetworkAccess(Tovik7Endpoints endpoints) : mEndpoints(std::move(endpoints)) {
}

QNetworkAccessManager *QmlNetworkAccess::create(QObject *parent) {
	return new GuardedNetworkAccess(*this, parent);
}

bool QmlNetworkAccess::allowed(const QUrl &url) const {
	const QString scheme = url.scheme().toLower();
	if (url.isLocalFile() || scheme == u"qrc" || scheme == u"data") return true;
	return mEndpoints.trusted(url, QStringLiteral("https")) || ContactPhoto::allowedOrigin(url);
}
