# SPDX-License-Identifier: MIT
"""The result labels as a screen reader reads them after a calculation."""

import pyatspi

from atspi_session import CheckFailed, EventRecorder, wait_for

RESULTS = (
    # accessible name, caption label
    ("Average interest rate", "Average Interest Rate"),
    ("Total balance", "Total Balance"),
)


def _labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(
                relation.getTarget(index).name for index in range(relation.getNTargets())
            )
    return names


def results_are_read_and_announced_after_a_calculation(program):
    with EventRecorder("object:text-changed") as recorder:
        program.enter("Debt 1, balance", "2500")
        program.enter("Debt 1, rate", "18.99")
        program.enter("Debt 2, balance", "12000.50")
        program.enter("Debt 2, rate", "6.5")
        program.expect_text("Average interest rate", "8.653%")
        program.expect_text("Total balance", "$14,500.50")
        wait_for(
            lambda: "8.653%" in recorder.inserted_into("Average interest rate")
            and "$14,500.50" in recorder.inserted_into("Total balance"),
            "the new figures to be announced",
            timeout=5.0,
        )
    for name, caption in RESULTS:
        label = program.need(name)
        if caption not in _labelled_by(label):
            raise CheckFailed(f"'{name}' is not labelled by its caption '{caption}'")


def large_total_is_read_whole(program):
    for row, balance in ((1, "9999999.99"), (2, "9999999.99"), (3, "9999999.99"), (4, "1275800.77")):
        program.enter(f"Debt {row}, balance", balance)
    program.expect_text("Total balance", "$31,275,800.74")


CHECKS = [
    results_are_read_and_announced_after_a_calculation,
    large_total_is_read_whole,
]
