// Rich text made by the core thread's parser.
#include "Utils.h"

#include "model/tool/ToolModel.h"

// Hands the parsing to answerLater with an empty QVariant and a callable that holds copies of the
// arguments, so it can outlive this call.
VariantObject *Utils::encodeTextToQmlRichFormat(const QString &text, const QString &textPartToBold,
                                                const QVariantMap &options) {
	return answerLater(QStringLiteral("encodeTextToQmlRichFormat"), QVariant(), [text, textPartToBold, options] {
		return ToolModel::encodeTextToQmlRichFormat(text, textPartToBold, options, nullptr);
	});
}
