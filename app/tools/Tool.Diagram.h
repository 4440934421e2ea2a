#pragma once
// The diagrams of the circle and sphere calculators: what radius, diameter and circumference are,
// and the half shape of the second group, drawn in the window's own colours.

#include <QWidget>

class TShapeDiagram : public QWidget {
    Q_OBJECT
public:
    enum TKind { dkCircle, dkSphere };

    explicit TShapeDiagram(TKind Kind, QWidget* Parent = nullptr);

    TKind Kind() const { return FKind; }
    QSize sizeHint() const override { return {220, 300}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TKind FKind;
};
