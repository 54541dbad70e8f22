#!/usr/bin/env python3
"""Escribe pesos.sql: el peso por m² de cada pared, revestimiento y cielorraso del catálogo.

Ningún fabricante publica el peso de estos sistemas tal como están armados aquí, así que se calcula
con las tasas del propio catálogo (m² de placa, m de perfil, m² de lana, kg de masilla y de basecoat
por m² de superficie, sin el 5 % de desperdicio de placas y lana) y con pesos publicados de cada
material, cada uno con su fuente en FUENTES. La fila de cada sistema dice su cuenta entera.

Uso: pesos.py CATALOGO.db > pesos.sql   (el catálogo ya armado, sin pesos.sql o con él)
"""
import re
import sqlite3
import sys

DESPERDICIO = 1.05
# kg/m³ de cada material y de dónde sale.
YESO = 900          # ib-rauch.de, «Gipsplatten und Gipsfaserplatten»: placas de yeso 900-1180 kg/m³ (el menor)
CEMENTICIA = 1400   # ekobord.com, «Technical information»: placa cementicia EN 12467, densidad aparente ~1,40 g/cm³
ACERO = 7850        # EN 1993-1-1, 3.2.6: densidad del acero 7850 kg/m³
LANA = 30           # Junta de Andalucía, banco de precios BCCA 09TPP90260: panel semirrígido de lana mineral de 30 kg/m³
CHAPA_MM = 0.5      # perfiles de chapa galvanizada de 0,5 mm, los de uso común en tabiques
FUENTES = ("placa de yeso a 900 kg/m³ (ib-rauch.de: placas de yeso 900-1180 kg/m³); placa cementicia a 1400 kg/m³ "
           "(ekobord.com, placa EN 12467 ~1,40 g/cm³); perfiles de chapa de 0,5 mm a 7850 kg/m³ (EN 1993-1-1, 3.2.6), "
           "el desarrollo del alma más dos alas de 35 mm; lana mineral a 30 kg/m³ (BCCA Junta de Andalucía 09TPP90260); "
           "masilla, basecoat y adhesivo con las tasas del catálogo")


def kg_metro(desarrollo_mm):
    return desarrollo_mm / 1000 * CHAPA_MM / 1000 * ACERO


def num(x):
    return f"{x:.2f}".rstrip("0").rstrip(".").replace(".", ",")


def espesor_lana(aislacion, defecto=50):
    m = re.search(r"(\d+)\s*mm", aislacion or "")
    return int(m.group(1)) if m else defecto


def fila(tabla, id, partes):
    total = sum(kg for _, kg in partes)
    cuenta = " + ".join(f"{texto} {num(kg)}" for texto, kg in partes if kg > 0)
    fuente = f"Calculado: {cuenta} = {num(total)} kg/m². Con {FUENTES}."
    return f"  ('{tabla}', {id}, {total:.1f}, '{fuente}')"


def main():
    cn = sqlite3.connect(sys.argv[1])
    filas = []
    for (id, placa, placa2, solera, montante, lana, masilla, basecoat, esp, tipo, aisl, estructura) in cn.execute(
            "SELECT c.Id, PlacaM2, Placa2M2, SoleraM, MontanteM, LanaM2, MasillaKg, BasecoatKg, EspesorPlaca, TipoPlaca,"
            " Aislacion, Estructura FROM ParedesCalculo c JOIN ParedesImpresion p ON p.Id = c.Id ORDER BY c.Id"):
        segunda = CEMENTICIA if tipo.startswith("Cementicia") else YESO
        filas.append(fila("ParedesImpresion", id, [
            (f"placa {num(placa / DESPERDICIO)} m² de {num(esp)} mm", placa / DESPERDICIO * esp / 1000 * YESO),
            (f"placa {num(placa2 / DESPERDICIO)} m² de {num(esp)} mm", placa2 / DESPERDICIO * esp / 1000 * segunda),
            (f"perfiles {num(solera + montante)} m de {estructura} mm", (solera + montante) * kg_metro(estructura + 70)),
            (f"lana {num(lana / DESPERDICIO)} m² de {espesor_lana(aisl)} mm",
             lana / DESPERDICIO * espesor_lana(aisl) / 1000 * LANA),
            ("masilla", masilla), ("basecoat", basecoat)]))
    for (id, placa, perfil, solera, masilla, lana, adhesivo, basecoat, esp, tipo, aisl, estructura) in cn.execute(
            "SELECT c.Id, PlacaM2, PerfilM, SoleraM, MasillaKg, LanaM2, AdhesivoKg, BasecoatKg, EspesorPlaca, TipoPlaca,"
            " Aislacion, Estructura FROM RevestimientosCalculo c JOIN RevestimientosImpresion p ON p.ID = c.Id ORDER BY c.Id"):
        densidad = CEMENTICIA if tipo.startswith("Cementicia") else YESO
        ancho = estructura or 0
        filas.append(fila("RevestimientosImpresion", id, [
            (f"placa {num(placa / DESPERDICIO)} m² de {num(esp)} mm", placa / DESPERDICIO * esp / 1000 * densidad),
            (f"perfiles {num(perfil + solera)} m de {ancho} mm", (perfil + solera) * kg_metro(ancho + 70)),
            (f"lana {num(lana / DESPERDICIO)} m² de {espesor_lana(aisl)} mm",
             lana / DESPERDICIO * espesor_lana(aisl) / 1000 * LANA),
            ("masilla", masilla), ("adhesivo", adhesivo), ("basecoat", basecoat)]))
    for (id, placa, cd, ud, masilla, lana, esp, estructura) in cn.execute(
            "SELECT c.Id, PlacaM2, PerfilCDM, PerfilUDM, MasillaKg, LanaM2, EspesorPlaca, Estructura"
            " FROM CielorrasoJTCalculo c JOIN CielorrasoJTImpresion p ON p.Id = c.Id ORDER BY c.Id"):
        filas.append(fila("CielorrasoJTImpresion", id, [
            (f"placa {num(placa / DESPERDICIO)} m² de {num(esp)} mm", placa / DESPERDICIO * esp / 1000 * YESO),
            (f"perfiles {num(cd + ud)} m de {estructura} mm", (cd + ud) * kg_metro(estructura + 70)),
            (f"lana {num(lana / DESPERDICIO)} m² de 50 mm", lana / DESPERDICIO * 50 / 1000 * LANA),
            ("masilla", masilla)]))
    # Las placas desmontables se toman de yeso de 9,5 mm (las vinílicas de uso común), 1 m² por m².
    for (id, principal, t122, t061, angulo) in cn.execute(
            "SELECT Id, PerfilPrincipalM, Travesano122M, Travesano061M, AnguloM FROM CielorrasoDesCalculo ORDER BY Id"):
        perfiles = principal + t122 + t061 + angulo
        filas.append(fila("CielorrasoDesImpresion", id, [
            ("placa 1 m² de 9,5 mm", 9.5 / 1000 * YESO),
            (f"perfilería {num(perfiles)} m de 24 mm", perfiles * kg_metro(24 + 70))]))
    print("-- Peso por m² de cada sistema terminado, en kg, con su fuente: lo escribe pesos.py con las tasas de")
    print("-- este catálogo y los pesos publicados de cada material. Tabla optativa: un catálogo sin ella compara")
    print("-- igual y muestra «—» en el peso.")
    print("CREATE TABLE PesoSistemas (Tabla TEXT NOT NULL, Id INTEGER NOT NULL, KgM2 REAL NOT NULL, Fuente TEXT NOT NULL,")
    print("  PRIMARY KEY (Tabla, Id));")
    print("INSERT INTO PesoSistemas (Tabla, Id, KgM2, Fuente) VALUES")
    print(",\n".join(filas) + ";")


main()
