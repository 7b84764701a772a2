// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

#include "platform/printing/PrinterSurface.h"

// A printer surface that only records what is asked of it, for tests of the printing code.
// Its sheet is A4 unless told otherwise, turned by setOrientation like a real printer's.
// failJobs() makes every later job end with the given error, as a missing printer would.
// It reaches the whole sheet unless given the unprintable margins of the upright sheet.
class RecordingPrinterSurface : public PrinterSurface {
public:
    struct Call {
        enum class Kind { SetOrientation, SetScaleMode, DrawPicture, DrawLine, EndDocument };

        Kind kind = Kind::SetOrientation;
        int value = 0;  // orientation or scale mode
        QImage image{}; // the drawn picture, sharing the caller's data (compare cacheKey())
        QRectF rect{};  // the picture's rectangle in twips
        QLineF line{};  // the line's end points in twips
        int colour = 0;
        int flags = 0;
    };

    // A4 portrait in whole twips.
    static constexpr int kA4Width = 11906;
    static constexpr int kA4Height = 16838;

    explicit RecordingPrinterSurface(int portraitWidth = kA4Width, int portraitHeight = kA4Height);

    void setOrientation(int orientation) override;
    void setScaleMode(int scaleMode) override;
    int pageWidth() override;
    int pageHeight() override;
    QRectF printableArea() override;
    void drawPicture(const Picture& picture, double left, double top, double width, double height) override;
    void drawLine(double x1, double y1, double x2, double y2, int colour, int flags) override;
    [[nodiscard]] bool endDocument(QString* error) override;

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<Call> calls(Call::Kind kind) const;
    void clear() { m_calls.clear(); }

    // Twips the printer cannot reach on each side of the upright sheet.
    void setUprightMargins(const QMarginsF& twips) { m_uprightMargins = twips; }

    // An empty error lets jobs succeed again.
    void failJobs(const QString& error) { m_failure = error; }

    // Runs after each call is recorded, so a test can look at the windows while a job is
    // under way.
    void setCallHandler(std::function<void(const Call&)> handler) { m_handler = std::move(handler); }

private:
    void record(Call call);

    int m_portraitWidth;
    int m_portraitHeight;
    int m_orientation = Portrait;
    QMarginsF m_uprightMargins;
    QString m_failure;
    std::vector<Call> m_calls;
    std::function<void(const Call&)> m_handler;
};
